#include "monitor/monitor_display.h"

#include "monitor/main_status_page.h"
#include "monitor/status_format.h"
#include "views/clock_live_view.h"
#include "views/input_live_view.h"
#include "views/perimeter_live_view.h"
#include "views/power_live_view.h"

#include <QColor>
#include <QDebug>

namespace {
constexpr int kClockPage = 14;
constexpr int kPowerPage = 15;
} // namespace

MonitorDisplay::MonitorDisplay(MainStatusPage* statusPage, MonitorWindowHooks hooks,
                               QObject* parent)
    : QObject(parent), statusPage_(statusPage), hooks_(std::move(hooks)) {}

bool MonitorDisplay::onScreen(int page) const {
    return !hooks_.shownPage || hooks_.shownPage() == page;
}

template <class View> View* MonitorDisplay::view(int pageIndex) const {
    LiveView* any = hooks_.liveView ? hooks_.liveView(pageIndex) : nullptr;
    if (!any)
        return nullptr; // that page has no live view (yet)
    if (auto* typed = dynamic_cast<View*>(any))
        return typed;
    // A page offering another kind of view than its index needs is a wiring
    // fault: say so (once per page) rather than drop its readings unnoticed.
    if (!wrongKindReported_.contains(pageIndex)) {
        wrongKindReported_.insert(pageIndex);
        qWarning("Page %d offers a live view of another kind than it needs", pageIndex);
    }
    return nullptr;
}

void MonitorDisplay::setStatusPanel(int panel, const QString& text) {
    if (hooks_.setStatusPanel)
        hooks_.setStatusPanel(panel, text);
}

void MonitorDisplay::showIdentification(const DeviceIdentity& identity) {
    if (statusPage_)
        statusPage_->showIdentification(identity);
    setStatusPanel(2, identity.versionString());
}

void MonitorDisplay::showAction(const QString& text, StatusColour colour) {
    if (statusPage_)
        statusPage_->showAction(text, colour);
}

void MonitorDisplay::setIdentified(bool identified) {
    if (hooks_.identified)
        hooks_.identified(identified);
    // No controller answers (status-bar panel 1 shows "NC"): what the root
    // page shows is what was read last, no longer current.
    if (!identified && statusPage_)
        statusPage_->showReadingsCurrent(false);
}

void MonitorDisplay::showTemperature(int pageIndex, const StatusBlock& block) {
    auto* power = view<PowerLiveView>(pageIndex);
    if (!power)
        return;
    const TemperatureDisplay d =
        TemperatureDisplayFor(block.temperatureValid(), block.temperature());
    power->showTemperature(d.barVisible ? std::optional<int>(d.bar) : std::nullopt, d.caption,
                           d.value);
}

void MonitorDisplay::showRootStatus(int page, const StatusBlock& block,
                                    const QStringList& gsmTexts) {
    if (!onScreen(page))
        return;
    // The root page's reading also carries the board temperature, which is
    // shown on the power page.
    showTemperature(kPowerPage, block);
    if (!statusPage_)
        return;
    statusPage_->showReadingsCurrent(true);
    statusPage_->showSignalLevel(block.signalByte());
    statusPage_->showGsmState(gsmTexts, block.gsmState());
    statusPage_->showPerimeterModes(block.perimeterModes());
    statusPage_->showInputStates(block.inputStates());
    statusPage_->showOutputStates(block.outputStates());
    statusPage_->showBalance(block.balanceValid(), block.balance());
}

void MonitorDisplay::showRootStatusFailed(int page) {
    if (!statusPage_ || !onScreen(page))
        return;
    // The controller answers; its failed status read shows the empty values.
    statusPage_->showReadingsCurrent(true);
    statusPage_->showSignalLevel(0);
    statusPage_->clearGsmState();
    statusPage_->showPerimeterModes(0xFF);
    statusPage_->showInputStates(0);
    statusPage_->showOutputStates(0);
}

void MonitorDisplay::showPcTime(int page, const QDateTime& now) {
    if (!onScreen(page))
        return;
    if (auto* clock = view<ClockLiveView>(page))
        clock->showPcTime(now);
}

void MonitorDisplay::showControllerTime(int page, const std::array<std::uint8_t, 6>& clock) {
    if (!onScreen(page))
        return;
    // The user may have started editing after the thread asked: leave the
    // field alone then.
    if (auto* v = view<ClockLiveView>(page); v && !v->editingControllerTime())
        v->showControllerTime(clock);
}

void MonitorDisplay::showPower(int page, const StatusBlock& block) {
    if (!onScreen(page))
        return;
    auto* power = view<PowerLiveView>(page);
    if (!power)
        return;
    const BatteryDisplay battery = BatteryDisplayFor(block.battery());
    power->showBattery(battery.bar, battery.percent, battery.message);
    const SupplyDisplay supply = SupplyDisplayFor(block.supply());
    power->showMainSupply(supply.bar, supply.text);
    showTemperature(page, block);
}

void MonitorDisplay::showPowerFailed(int page) {
    if (!onScreen(page))
        return;
    auto* power = view<PowerLiveView>(page);
    if (!power)
        return;
    const BatteryDisplay battery = BatteryDisplayFor(0);
    power->showBattery(battery.bar, battery.percent, battery.message);
    const SupplyDisplay supply = SupplyDisplayFor(0);
    power->showMainSupply(supply.bar, supply.text);
}

void MonitorDisplay::resetKeyIndicator(int page) {
    if (!onScreen(page))
        return;
    if (auto* perimeter = view<PerimeterLiveView>(page))
        perimeter->showKeyPresented(false);
}

QString MonitorDisplay::KeyPasswordRefusedText() {
    return tr("Взаимодействие запрещено без указания пароля, программа не сможет "
              "получить код ключа");
}

void MonitorDisplay::showKeyPasswordRefused(int page) {
    if (!onScreen(page))
        return;
    if (auto* perimeter = view<PerimeterLiveView>(page))
        perimeter->showActionDescription(KeyPasswordRefusedText());
}

void MonitorDisplay::showCapturedKey(int page, const QString& code) {
    // A key read on one perimeter's page is not entered on another's.
    if (!onScreen(page))
        return;
    if (auto* perimeter = view<PerimeterLiveView>(page)) {
        perimeter->showKeyPresented(true);
        perimeter->addCapturedKey(code);
    }
}

void MonitorDisplay::showInputReading(int page, std::uint16_t value, bool valid) {
    // One panel serves all sixteen inputs: a reading of an input the user has
    // left meanwhile is not shown on the next one.
    if (!onScreen(page))
        return;
    if (auto* input = view<InputLiveView>(page))
        input->showInputReading(valid ? value : 0, valid);
}

bool MonitorDisplay::editingControllerTime() const {
    const auto* clock = view<ClockLiveView>(kClockPage);
    return clock && clock->editingControllerTime();
}

QByteArray MonitorDisplay::passwordPayload() const {
    QByteArray bytes = hooks_.password ? hooks_.password() : QByteArray();
    bytes.resize(8, '\0');
    bytes.append('\0');
    return bytes;
}
