#include "pages/output_page.h"
#include "config/schema/shown_text.h"

#include "config/schema/fields_outputs.h"
#include "config/schema/item_lists.h"
#include "config/schema/page_numbers.h"
#include "pages/form_builder.h"
#include "pages/input_controls.h"
#include "pages/stimulus_list.h"
#include "texts/ui_texts.h"
#include "widgets/select_list.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <array>

using form::make;
using schema::shownCaption;

namespace {

namespace out = schema::outputs;

constexpr int kNameLength = 16;
constexpr int kRelays = 2; // OutputIndex 0 and 1 are relays, the rest outputs

// The three names end at their 17th byte whatever the image holds.
void clearTerminators(ConfigImage& image, int record) {
    for (const schema::Field* f : {&out::name, &out::activeName, &out::inactiveName})
        image.setU8(out::output.start(record) + f->offset + f->size - 1, 0);
}

// The list in the three columns of its caption: each field is one tab from
// the one before it, and the tab stops are set from the widest field of each
// column, measured with the list's font.
void showColumns(QPlainTextEdit* memo, const QStringList& lines) {
    const QFontMetrics fm(memo->font());
    const int gap = fm.horizontalAdvance(QStringLiteral("    "));
    std::array<int, 2> widest{};
    QStringList rows;
    for (const QString& line : lines) {
        const QStringList fields = stimulusColumns(line);
        for (std::size_t i = 0; i < widest.size() && i < std::size_t(fields.size()); ++i)
            widest[i] = std::max(widest[i], fm.horizontalAdvance(fields[qsizetype(i)]));
        rows << fields.join(QLatin1Char('\t'));
    }
    QTextOption option = memo->document()->defaultTextOption();
    const qreal action = widest[0] + gap;
    const qreal event = action + widest[1] + gap;
    option.setTabs({QTextOption::Tab(action, QTextOption::LeftTab),
                    QTextOption::Tab(event, QTextOption::LeftTab)});
    memo->document()->setDefaultTextOption(option);
    memo->setPlainText(rows.join(QLatin1Char('\n')));
}

// "caption  list" as the next row of `grid`: the caption of `field`, the
// field's edit in the list its buddy.
void addNameRow(QGridLayout* grid, const char* name, const schema::Field& field, NameList* list) {
    const int row = grid->rowCount();
    QLabel* caption = form::label(name, shownCaption(field));
    caption->setBuddy(list->edit());
    grid->addWidget(caption, row, 0);
    grid->addWidget(list, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

OutputPage::OutputPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("Panel9"), texts, parent) {
    // Suggestions in the window's language; one its translation repeats is offered once.
    QStringList states{tr("ВКЛ"), tr("ВЫКЛ"), tr("ЗАКРЫТ"), tr("ОТКРЫТ"), "ON", "OFF"};
    states.removeDuplicates();
    // Not the field's caption: the window's own words, "Разрешено" for a relay
    // and "Разрешен" for an output (set on each load).
    enabledBox_ = make<QCheckBox>("CheckBoxReleEn", texts.EnabledWords.value(0));
    invertedBox_ = make<QCheckBox>("CheckBoxReleInversion", shownCaption(out::inverted));
    nameList_ = make<NameList>("ComboBoxReleName",
                               QStringList{tr("РЕЛЕ"), tr("ОБОГРЕВАТЕЛЬ"), tr("ЛАМПА"), tr("ЗАМОК"),
                                           tr("НАСОС"), tr("ДВИГАТЕЛЬ")},
                               kNameLength);
    activeNameList_ = make<NameList>("ComboBoxReleNameAct", states, kNameLength);
    inactiveNameList_ = make<NameList>("ComboBoxReleNameDeact", states, kNameLength);
    for (NameList* list : {nameList_, activeNameList_, inactiveNameList_})
        list->setFixedWidth(form::editWidth(list->edit(), kNameLength, QChar(u'Н')) + 24);
    remoteControlBox_ =
        make<QCheckBox>("CheckBoxRemoteControlEn", shownCaption(out::remoteControl));
    switchingTypeList_ =
        make<SelectList>("ComboBoxCommType", schema::shown(schema::lists::outputSwitchingTypes()));
    form::fitToItems(switchingTypeList_);

    eventsGroup_ = form::group("GroupBoxRsOutsStimulus", texts.OutputEventsCaptions.value(0));
    eventsText_ = make<QPlainTextEdit>("MemoRsOutsStimulus");
    eventsText_->setReadOnly(true);
    eventsText_->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* memoLayout = new QVBoxLayout(eventsGroup_);
    form::groupSpacing(memoLayout);
    memoLayout->addWidget(eventsText_);

    auto* names = new QGridLayout;
    names->setHorizontalSpacing(6);
    names->setVerticalSpacing(3);
    addNameRow(names, "Label7", out::name, nameList_);
    addNameRow(names, "Label92", out::activeName, activeNameList_);
    addNameRow(names, "Label104", out::inactiveName, inactiveNameList_);
    names->setColumnStretch(2, 1);

    auto* top = form::pageLayout(this);
    top->addWidget(makeTitle(QStringLiteral("Label6")));
    top->addWidget(enabledBox_);
    top->addWidget(invertedBox_);
    top->addLayout(names);
    top->addWidget(remoteControlBox_);
    QLabel* switchingCaption = form::label("Label90", shownCaption(out::switchingType));
    switchingCaption->setBuddy(switchingTypeList_);
    top->addLayout(form::captionRow(switchingCaption, switchingTypeList_));
    // The list takes the page's spare height. A language file hides it: the
    // spare height then stays below the controls, which keep their places.
    top->addWidget(eventsGroup_, 1);
    top->addStretch(0);

    form::setTabChain({enabledBox_, invertedBox_, nameList_, activeNameList_, inactiveNameList_,
                       remoteControlBox_, switchingTypeList_, eventsText_});

    fields_.bind(enabledBox_, out::enabled);
    fields_.bind(nameList_->edit(), out::name);
    fields_.bind(activeNameList_->edit(), out::activeName);
    fields_.bind(inactiveNameList_->edit(), out::inactiveName);
    fields_.bind(invertedBox_, out::inverted);
    fields_.bind(switchingTypeList_, out::switchingType);
    fields_.bind(remoteControlBox_, out::remoteControl);
}

int OutputPage::recordIndex(int pageIndex) {
    return pageIndex - pages::kOutputFirst;
}

void OutputPage::storePage(ConfigImage& image, int pageIndex) {
    const int record = recordIndex(pageIndex);
    if (record < 0 || record >= out::output.count)
        return;
    fields_.store(image, record);
    clearTerminators(image, record);
}

void OutputPage::loadPage(ConfigImage& image, int pageIndex) {
    const int record = recordIndex(pageIndex);
    if (record < 0 || record >= out::output.count)
        return;
    const int kind = record < kRelays ? 0 : 1;
    enabledBox_->setText(texts_.EnabledWords.value(kind));
    eventsGroup_->setTitle(texts_.OutputEventsCaptions.value(kind));
    // The scenario items follow the window's action table: "сценарий 1" ..
    // "сценарий 14" are its entries 3..16. Item 0 keeps its own text, which
    // the language file may have replaced.
    QStringList types{switchingTypeList_->itemText(0)};
    types << texts_.OutputActionNames.mid(3, 14);
    switchingTypeList_->setItems(types);
    showColumns(eventsText_, stimulusLines(image, record, StimulusTexts::from(texts_)));
    clearTerminators(image, record);
    fields_.load(image, record);
}
