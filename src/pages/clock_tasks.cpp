// The scheduler grid of the clock page: its columns, the action list and the
// parameter list it governs, and how a task row is stored and loaded.
#include "config/schema/fields_clock.h"
#include "config/schema/shown_text.h"
#include "config/schema/values.h"
#include "pages/clock_page.h"
#include "texts/ui_texts.h"
#include "widgets/control_grid.h"

namespace {

namespace c = schema::clock;

// Action list items: 0 none, 1..2 the perimeter modes, 3..9 relay 1 ..
// output 5, 10..17 profiles 1..8. Their stored kinds:
constexpr int kFirstOutputAction = 3;
constexpr int kFirstProfileAction = 10;
constexpr int kModeKind = 2; // kinds 0..2 are the list index itself
constexpr int kOutputKind = 3;
constexpr int kProfileKind = 4;

// The grid's rows are 22 pixels high unless the controls need more.
constexpr int kRowHeight = 22;

// The number of two digits at `pos` of a kept task time; 0 when the place
// holds anything else (a cell never typed shows its blanks).
unsigned twoDigitsOr0(const QString& text, qsizetype pos) {
    if (pos + 2 > text.size() || !text[pos].isDigit() || !text[pos + 1].isDigit())
        return 0;
    return unsigned(text[pos].digitValue() * 10 + text[pos + 1].digitValue());
}

schema::FieldAt taskField(const schema::Field& field, int row) {
    return {&field, row, 0};
}

} // namespace

QString ClockPage::taskTimeRangeText() {
    return tr("Время задачи: часы от 00 до 23, минуты от 00 до 59");
}

void ClockPage::buildGrid() {
    using Cell = ControlGrid::Cell;
    std::vector<ControlGrid::Column> columns = {
        {QStringLiteral(" №"), 25, Cell::Number},
        {QString(), 20, Cell::Check},
        {tr("Время"), 46, Cell::Masked, {}, QStringLiteral("!99:99;1;-")},
    };
    for (const QString& day : schema::shown(schema::lists::weekdays()))
        columns.push_back({day, 20, Cell::Check});
    columns.push_back({schema::shownCaption(c::test), 40, Cell::Check});
    columns.push_back({schema::shownCaption(c::info), 40, Cell::Check});
    columns.push_back({tr("                Действие"), 180, Cell::List,
                       schema::shown(schema::lists::taskActions())});
    columns.push_back(
        {tr("  Доп. параметр"), 120, Cell::List, schema::shown(schema::lists::outputActions())});

    taskGrid_ = new ControlGrid(std::move(columns), kTasks, kRowHeight);
    taskGrid_->setObjectName(QStringLiteral("StringGrid3"));
    // The parameter list shows the perimeters or the output actions.
    taskGrid_->fitListColumn(kParameterColumn, {schema::shown(schema::lists::taskPerimeters()),
                                                schema::shown(schema::lists::outputActions())});
    taskGrid_->showAllRows();
    // An edited task time is taken only when complete and within 00:00..23:59.
    taskGrid_->setTextCheck(kTimeColumn, [](const QString& text) {
        return clocktime::ParseTaskTime(text) ? QString() : taskTimeRangeText();
    });
    for (int row = 0; row < kTasks; ++row)
        taskGrid_->setListShown(row, kParameterColumn, false);
    connect(taskGrid_, &ControlGrid::listActivated, this, [this](int row, int column, int) {
        if (column == kActionColumn)
            taskActionChosen(row);
    });
}

void ClockPage::taskActionChosen(int row) {
    hiddenParameter_[std::size_t(row)].reset();
    const int a = taskGrid_->listIndex(row, kActionColumn);
    ControlGrid* grid = taskGrid_;
    if (a == 1 || a == 2) {
        grid->setListItems(row, kParameterColumn, schema::shown(schema::lists::taskPerimeters()));
        grid->setListShown(row, kParameterColumn, true);
    } else if (a >= kFirstOutputAction && a < kFirstProfileAction) {
        grid->setListItems(row, kParameterColumn, texts_.TaskOutputActions);
        grid->setListShown(row, kParameterColumn, true);
    } else {
        grid->setListShown(row, kParameterColumn, false);
    }
    grid->setListIndex(row, kParameterColumn, 0);
}

void ClockPage::storeTask(ConfigImage& image, int row) const {
    // +0: only the enable bit (bound) survives.
    schema::setRaw(image, taskField(c::enabledCleared, row), 0);

    // The time cell holds a kept text: typed and valid, or as loaded.
    const QString time = taskGrid_->cellText(row, kTimeColumn);
    schema::setRaw(image, taskField(c::hour, row), twoDigitsOr0(time, 0));
    schema::setRaw(image, taskField(c::minute, row), twoDigitsOr0(time, 3));

    // The action: a kind, and parameters by kind. A parameter list without a
    // selection stores 0xFF.
    const int a = std::max(0, taskGrid_->listIndex(row, kActionColumn));
    const int p = taskGrid_->listIndex(row, kParameterColumn);
    const unsigned pByte = p < 0 ? 0xFFu : unsigned(p);
    const schema::FieldAt kind = taskField(c::action, row);
    const schema::FieldAt param = taskField(c::parameter, row);
    if (a <= kModeKind) {
        schema::setRaw(image, kind, unsigned(a));
        schema::setRaw(image, param, hiddenParameter_[std::size_t(row)].value_or(pByte));
    } else if (a < kFirstProfileAction) {
        // +13 bits 0-3 the OutputIndex, bits 4-7 kept; +14 the OutputAction.
        schema::setRaw(image, kind, kOutputKind);
        const unsigned kept = schema::raw(image, param) & 0xF0u;
        schema::setRaw(image, param, kept | unsigned(a - kFirstOutputAction));
        schema::setRaw(image, taskField(c::outputAction, row), pByte);
    } else {
        schema::setRaw(image, kind, kProfileKind);
        schema::setRaw(image, param, unsigned(a - kFirstProfileAction));
    }
}

void ClockPage::loadTask(const ConfigImage& image, int row) {
    const unsigned hour = schema::raw(image, taskField(c::hour, row));
    const unsigned minute = schema::raw(image, taskField(c::minute, row));
    taskGrid_->setCellText(row, kTimeColumn,
                           QStringLiteral("%1:%2")
                               .arg(hour, 2, 10, QLatin1Char('0'))
                               .arg(minute, 2, 10, QLatin1Char('0')));

    // The action list first, then its refill, then the parameter list.
    const unsigned b = image.u8(taskField(c::action, row).byte());
    const unsigned p13 = schema::raw(image, taskField(c::parameter, row));
    const unsigned p14 = schema::raw(image, taskField(c::outputAction, row));
    int a = 0;
    unsigned p = 0;
    if (b < 12) { // kinds 0..2
        a = int(b >> 2);
        p = p13;
    } else if ((b >> 2) == kOutputKind) {
        a = int(p13 & 0x0Fu) + kFirstOutputAction;
        p = p14;
    } else if (b >= 16 && b <= 19) { // kind 4
        a = int(p13) + kFirstProfileAction;
        p = p13;
    }
    // Kinds above 4, and parameters that name no item of the action list,
    // load as "Нет действия".
    if (a >= taskGrid_->listItems(row, kActionColumn).size()) {
        a = 0;
        p = 0;
    }
    taskGrid_->setListIndex(row, kActionColumn, a);
    taskActionChosen(row);
    taskGrid_->setListIndex(row, kParameterColumn, int(p));
    // Without an action the parameter list is hidden, and what it would
    // select depends on the items an earlier action left in it: the byte
    // stays as it is.
    if (b < 4)
        hiddenParameter_[std::size_t(row)] = p13;
}
