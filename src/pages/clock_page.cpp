#include "pages/clock_page.h"
#include "config/schema/shown_text.h"

#include "config/schema/fields_clock.h"
#include "config/schema/values.h"
#include "pages/form_builder.h"
#include "pages/status_colour.h"
#include "status/status_text.h"
#include "widgets/control_grid.h"
#include "widgets/mask_edit.h"
#include "widgets/select_list.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

using form::make;
using schema::shownCaption;

namespace {

// The form of both clock fields: dd.mm.yy hh:mm:ss.
const char* const kClockMask = "!99/99/99 99:99:99;1;-";

QCheckBox* denseBox(const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    return box;
}

} // namespace

ClockPage::ClockPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("Panel2"), texts, parent),
      pcClock_([] { return QDateTime::currentDateTime(); }) {
    // The clocks, the time zone and summer time.
    QGroupBox* clockGroup = form::group("GroupBox8", tr(" Текущее время и дата "));
    controllerTimeEdit_ = make<MaskEdit>("MaskEditContrCurTime", QString::fromLatin1(kClockMask));
    pcTimeEdit_ = make<MaskEdit>("MaskEditPCCurTime", QString::fromLatin1(kClockMask));
    pcTimeEdit_->setReadOnly(true);
    const int clockWidth = form::editWidth(controllerTimeEdit_, 17, QLatin1Char('0'));
    controllerTimeEdit_->setFixedWidth(clockWidth);
    pcTimeEdit_->setFixedWidth(clockWidth);
    setTimeButton_ = make<QPushButton>("Button2", tr("Установить"));
    syncButton_ = make<QPushButton>("Button3", tr("Синхро."));
    // Room for a result of three lines is kept, so that a result coming or
    // going moves nothing below it.
    clockResultLabel_ = form::label("LabelClockResult", "");
    clockResultLabel_->setWordWrap(true);
    clockResultLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    clockResultLabel_->setFixedHeight(3 * clockResultLabel_->fontMetrics().lineSpacing());
    clockResultLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    timeZoneList_ = make<SelectList>("ComboBoxTimeZone", schema::shown(schema::lists::timeZones()));
    form::fitToItems(timeZoneList_);
    summerTimeBox_ = make<QCheckBox>("CheckBoxDSTEnable", shownCaption(schema::clock::dstEnable));
    auto* clocks = new QGridLayout(clockGroup);
    form::groupSpacing(clocks);
    clocks->addWidget(form::label("Label16", tr("По часам контроллера")), 0, 0);
    clocks->addWidget(controllerTimeEdit_, 0, 1);
    clocks->addWidget(setTimeButton_, 0, 2);
    clocks->addWidget(form::label("Label28", tr("По часам компьютера")), 1, 0);
    clocks->addWidget(pcTimeEdit_, 1, 1);
    clocks->addWidget(syncButton_, 1, 2);
    auto* zone = new QHBoxLayout;
    QLabel* zoneCaption = form::label("Label130", shownCaption(schema::clock::timeZone));
    zoneCaption->setBuddy(timeZoneList_);
    zone->addWidget(zoneCaption);
    zone->addWidget(timeZoneList_);
    zone->addStretch();
    clocks->addLayout(zone, 2, 0, 1, 3);
    clocks->addWidget(summerTimeBox_, 3, 0, 1, 3);
    clocks->addWidget(clockResultLabel_, 4, 0, 1, 3);
    clocks->setColumnStretch(3, 1);

    // What the information message reports: the inputs and then the relays
    // and outputs, four to a row.
    QGroupBox* infoGroup =
        form::group("GroupBoxInfoMsgContent", tr(" Состав информационного сообщения "));
    auto* info = new QGridLayout(infoGroup);
    form::groupSpacing(info);
    info->setHorizontalSpacing(8);
    for (int n = 0; n < 16; ++n) {
        infoInputBoxes_[std::size_t(n)] =
            denseBox(QStringLiteral("CheckBoxInfoIn%1").arg(n + 1), tr("Вх. %1").arg(n + 1));
        info->addWidget(infoInputBoxes_[std::size_t(n)], n / 4, n % 4);
    }
    const QStringList& outputs = schema::shown(schema::lists::infoOutputNames());
    for (int n = 0; n < 7; ++n) {
        infoOutputBoxes_[std::size_t(n)] =
            denseBox(QStringLiteral("CheckBoxInfoR%1").arg(n + 1), outputs.at(n));
        info->addWidget(infoOutputBoxes_[std::size_t(n)], 4 + n / 4, n % 4);
    }
    info->setRowStretch(6, 1);

    // The scheduler.
    QGroupBox* taskGroup = form::group("GroupBox3", tr(" Планировщик задач "));
    buildGrid();
    auto* tasks = new QHBoxLayout(taskGroup);
    form::groupSpacing(tasks);
    tasks->addWidget(taskGrid_);
    tasks->addStretch();

    auto* top = form::pageLayout(this);
    top->addWidget(makeTitle(QStringLiteral("Label5")));
    auto* upper = new QHBoxLayout;
    upper->setSpacing(6);
    upper->addWidget(clockGroup, 0);
    upper->addWidget(infoGroup, 0);
    upper->addStretch(1);
    top->addLayout(upper);
    top->addWidget(taskGroup);
    top->addStretch(1);

    std::vector<QWidget*> chain = {controllerTimeEdit_, setTimeButton_, pcTimeEdit_,
                                   syncButton_,         timeZoneList_,  summerTimeBox_};
    chain.insert(chain.end(), infoInputBoxes_.begin(), infoInputBoxes_.end());
    chain.insert(chain.end(), infoOutputBoxes_.begin(), infoOutputBoxes_.end());
    // The grid is one stop of the window's chain: Tab runs through its
    // cells itself and leaves it at either end.
    chain.push_back(taskGrid_);
    form::setTabChain(chain);

    controllerTimeEdit_->installEventFilter(this);
    connect(controllerTimeEdit_, &LineEdit::exited, this, &ClockPage::controllerTimeLeft);
    connect(controllerTimeEdit_, &QLineEdit::textEdited, this, [this] { timeTyped_ = true; });
    // "Установить" acts when pressed: by then the time field has been left
    // and has handed over its text.
    connect(setTimeButton_, &QPushButton::pressed, this, &ClockPage::sendTypedTime);
    connect(syncButton_, &QPushButton::clicked, this, &ClockPage::sendPcTime);

    namespace c = schema::clock;
    fields_.bind(timeZoneList_, c::timeZone); // stored as index - 12 by its map
    fields_.bind(summerTimeBox_, c::dstEnable);
    fields_.bindEach(infoInputBoxes_, c::infoInputs);
    fields_.bindEach(infoOutputBoxes_, c::infoOutputs);
    fields_.custom(c::infoCleared);
    for (int row = 0; row < kTasks; ++row) {
        fields_.bindTick(taskGrid_, row, kEnabledColumn, c::enabled, 0, row);
        for (int day = 0; day < 7; ++day)
            fields_.bindTick(taskGrid_, row, kMondayColumn + day, c::weekdays, day, row);
        fields_.bindTick(taskGrid_, row, kTestColumn, c::test, 0, row);
        fields_.bindTick(taskGrid_, row, kInfoColumn, c::info, 0, row);
    }
    // The page's own rules (clock_tasks.cpp): the time cell, the action and
    // its parameters, and the bits a store clears.
    fields_.custom(c::enabledCleared);
    fields_.custom(c::hour);
    fields_.custom(c::minute);
    fields_.custom(c::action);
    fields_.custom(c::parameter);
    fields_.custom(c::outputAction);
}

ClockPage::~ClockPage() = default;

void ClockPage::prepare(int pageIndex) {
    (void)pageIndex;
    // The boxes of inputs 5..16 and outputs 3..5 belong to the full
    // controller, which this tool always offers; the group's layout sizes it
    // to show them.
    for (int n = 4; n < 16; ++n)
        infoInputBoxes_[std::size_t(n)]->show();
    for (int n = 4; n < 7; ++n)
        infoOutputBoxes_[std::size_t(n)]->show();
}

void ClockPage::storePage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    fields_.store(image, 0);
    // Bit 7 of the information outputs byte is written as 0.
    schema::setRaw(image, schema::FieldAt{&schema::clock::infoCleared}, 0);
    for (int row = 0; row < kTasks; ++row)
        storeTask(image, row);
}

void ClockPage::loadPage(ConfigImage& image, int pageIndex) {
    (void)pageIndex;
    fields_.load(image, 0);
    for (int row = 0; row < kTasks; ++row)
        loadTask(image, row);
}

void ClockPage::showPcTime(const QDateTime& now) {
    pcTimeEdit_->setMaskedText(PcTimeText(now));
}

void ClockPage::showControllerTime(const std::array<std::uint8_t, 6>& clock) {
    if (!editingControllerTime_)
        controllerTimeEdit_->setMaskedText(ControllerTimeText(clock));
}

bool ClockPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == controllerTimeEdit_ && event->type() == QEvent::FocusIn)
        controllerTimeEntered();
    return Page::eventFilter(watched, event);
}

void ClockPage::controllerTimeEntered() {
    editingControllerTime_ = true;
    // A time to set is what the user types now; the text the monitoring
    // put into the field is none.
    timeTyped_ = false;
    timeToSet_.clear();
}

void ClockPage::controllerTimeLeft() {
    if (timeTyped_) {
        timeToSet_ = controllerTimeEdit_->maskedText();
        // A day, month or hour typed without its leading zero shows as meant.
        const clocktime::ControllerTime typed = clocktime::CheckControllerTime(timeToSet_);
        if (typed.fault == clocktime::TimeFault::None) {
            timeToSet_ = ControllerTimeText(typed.clock);
            controllerTimeEdit_->setMaskedText(timeToSet_);
        }
    }
    timeTyped_ = false;
    editingControllerTime_ = false;
}

void ClockPage::sendTypedTime() {
    // The button acts on the press; what follows (a message box, the wait
    // for the controller) swallows the release, so it is let up here.
    setTimeButton_->setDown(false);
    if (timeToSet_.isEmpty()) {
        QMessageBox::warning(this, clocktime::SetTimeCaption(), clocktime::NothingTypedMessage(),
                             QMessageBox::Ok);
        return;
    }
    // The whole date and time is checked (days of the month, leap years,
    // seconds); an incomplete or impossible time is refused and not sent.
    const clocktime::ControllerTime typed = clocktime::CheckControllerTime(timeToSet_);
    if (typed.fault != clocktime::TimeFault::None) {
        timeToSet_.clear();
        QMessageBox::warning(this, clocktime::SetTimeCaption(),
                             clocktime::TimeFaultMessage(typed.fault), QMessageBox::Ok);
        return;
    }
    const clocktime::ClockBytes clock = typed.clock;
    if (sendClock([clock] { return clock; }).reached)
        timeToSet_.clear();
}

void ClockPage::sendPcTime() {
    // The PC clock at the moment of sending, not the field's text, which is
    // as old as the last polling cycle (or empty).
    sendClock([this] { return clocktime::ClockBytesOf(pcClock_()); });
}

ClockPage::ClockResult
ClockPage::sendClock(const std::function<clocktime::ClockBytes()>& clockAtSending) {
    if (!sender_)
        return {};
    const ClockResult result = sender_(clockAtSending);
    showClockResult(result);
    return result;
}

void ClockPage::showClockResult(const ClockResult& result) {
    if (result.done)
        showStatusText(clockResultLabel_, tr("Время установлено"), StatusColour::Success);
    else
        showStatusText(clockResultLabel_, tr("Время не установлено: ") + result.text,
                       StatusColour::Error);
}
