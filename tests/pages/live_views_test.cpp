// The monitoring's typed live views on the running window against the
// simulated controller: what the view of each live page (clock 14, power 15,
// perimeters 16..19, inputs 21..36) receives through the window's own lookup
// (Page::liveView()), that a reading for a page already left is dropped, that
// an edited controller time is not overwritten, and that a page offering the
// wrong kind of view is reported instead of silently skipped.
//
// The clock (14), power (15), perimeter (16..19) and input (21..36) panels
// are the real pages; a recording wrapper around each notes every call its
// view receives and passes it on. The pages' own tests cover how they show
// the values.
#include "monitor/monitor_display.h"
#include "monitor/status_format.h"
#include "pages/clock_page.h"
#include "pages/input_page.h"
#include "pages/page.h"
#include "pages/perimeter_page.h"
#include "pages/power_page.h"
#include "views/clock_live_view.h"
#include "views/input_live_view.h"
#include "views/perimeter_live_view.h"
#include "views/power_live_view.h"

#include "support/monitor_sim_window.h"
#include "support/qt_print.h"
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>

namespace {

// ---- Recording wrappers: note what the view receives, then pass it on.

template <class Base> class RecordingClock : public Base {
public:
    using Base::Base;
    void showPcTime(const QDateTime& now) override {
        pcTimes << now;
        if (startEditingAtNextQuestion_ == Arm::AtNextPcTime)
            startEditingAtNextQuestion_ = Arm::AtNextQuestion;
        Base::showPcTime(now);
    }
    void showControllerTime(const std::array<std::uint8_t, 6>& clock) override {
        controllerTimes << clock;
        Base::showControllerTime(clock);
    }
    // The user's editing of the controller time, as the monitoring sees it.
    // The test sets it directly; entering and leaving the field is the real
    // page's own business and its own test's.
    bool editingControllerTime() const override {
        const bool editing = userEditing || Base::editingControllerTime();
        if (startEditingAtNextQuestion_ == Arm::AtNextQuestion) {
            startEditingAtNextQuestion_ = Arm::Off;
            userEditing = true;
            if (editingStarted)
                editingStarted();
        }
        return editing;
    }
    // The user starts editing just after the monitoring asked, in the next
    // cycle: the answer was "not editing", so that cycle reads the clock.
    // `editingStarted` runs at that moment.
    void startEditingRightAfterTheNextQuestion() {
        startEditingAtNextQuestion_ = Arm::AtNextPcTime;
    }

    QList<QDateTime> pcTimes;
    QList<std::array<std::uint8_t, 6>> controllerTimes;
    mutable bool userEditing = false;
    std::function<void()> editingStarted;

private:
    // Each cycle hands over the PC time, then asks: waiting for the PC time
    // first makes the next question the one of a new cycle.
    enum class Arm { Off, AtNextPcTime, AtNextQuestion };
    mutable Arm startEditingAtNextQuestion_ = Arm::Off;
};

struct Battery {
    int charge;
    QString text, message;
    bool operator==(const Battery&) const = default;
};
struct Supply {
    int deciVolts;
    QString text;
    bool operator==(const Supply&) const = default;
};
struct Temperature {
    std::optional<int> degrees;
    QString caption, text;
    bool operator==(const Temperature&) const = default;
};

template <class Base> class RecordingPower : public Base {
public:
    using Base::Base;
    void showBattery(int charge, const QString& text, const QString& message) override {
        batteries.push_back({charge, text, message});
        Base::showBattery(charge, text, message);
    }
    void showMainSupply(int deciVolts, const QString& text) override {
        supplies.push_back({deciVolts, text});
        Base::showMainSupply(deciVolts, text);
    }
    void showTemperature(std::optional<int> degrees, const QString& caption,
                         const QString& text) override {
        temperatures.push_back({degrees, caption, text});
        Base::showTemperature(degrees, caption, text);
    }
    int calls() const {
        return static_cast<int>(batteries.size() + supplies.size() + temperatures.size());
    }
    std::vector<Battery> batteries;
    std::vector<Supply> supplies;
    std::vector<Temperature> temperatures;
};

template <class Base> class RecordingPerimeter : public Base {
public:
    using Base::Base;
    void showKeyPresented(bool presented) override {
        indicator << presented;
        Base::showKeyPresented(presented);
    }
    void showActionDescription(const QString& text) override {
        descriptions << text;
        Base::showActionDescription(text);
    }
    void addCapturedKey(const QString& code) override {
        keys << code;
        Base::addCapturedKey(code);
    }
    QList<bool> indicator;
    QStringList descriptions, keys;
};

struct Reading {
    int value;
    bool valid;
};

template <class Base> class RecordingInput : public Base {
public:
    using Base::Base;
    void showInputReading(std::uint16_t value, bool valid) override {
        readings.push_back({value, valid});
        Base::showInputReading(value, valid);
    }
    std::vector<Reading> readings;
};

// ---- The pages under test: one line per kind.
using ClockPageUnderTest = RecordingClock<ClockPage>;
using PowerPageUnderTest = RecordingPower<PowerPage>;
using PerimeterPageUnderTest = RecordingPerimeter<PerimeterPage>;
using InputPageUnderTest = RecordingInput<InputPage>;

// The window's panels, with the pages under test in the places of the live
// pages. The window finds their views through its own lookup.
Page* makePanel(const PanelSpec& spec, const UiTexts& texts, QWidget* parent) {
    const QByteArray name(spec.panelName);
    if (name == "Panel2")
        return new ClockPageUnderTest(texts, parent);
    if (name == "Panel3")
        return new PowerPageUnderTest(texts, parent);
    if (name == "PanelPerimeters")
        return new PerimeterPageUnderTest(texts, parent);
    if (name == "Panel6")
        return new InputPageUnderTest(texts, parent);
    return createPanel(spec, texts, parent);
}

// Keeps the warnings written while it lives (from any thread).
class WarningCatcher {
public:
    WarningCatcher() {
        current_ = this;
        previous_ = qInstallMessageHandler(&WarningCatcher::handle);
    }
    ~WarningCatcher() {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    QStringList warnings() const {
        std::lock_guard lock(mutex_);
        return warnings_;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        WarningCatcher* self = current_.load();
        if (!self)
            return;
        if (type == QtWarningMsg) {
            std::lock_guard lock(self->mutex_);
            self->warnings_ << text;
        }
        if (self->previous_)
            self->previous_(type, context, text);
    }
    static inline std::atomic<WarningCatcher*> current_{nullptr};
    QtMessageHandler previous_ = nullptr;
    mutable std::mutex mutex_;
    QStringList warnings_;
};

class LiveViews : public MonitorSimWindow {
protected:
    void start(const QStringList& simOptions = {}) {
        MonitorSimWindow::start(simOptions, makePanel);
        ASSERT_FALSE(HasFatalFailure());
        clock = dynamic_cast<ClockPageUnderTest*>(window->page(14));
        power = dynamic_cast<PowerPageUnderTest*>(window->page(15));
        perimeter = dynamic_cast<PerimeterPageUnderTest*>(window->page(16));
        input = dynamic_cast<InputPageUnderTest*>(window->page(21));
        ASSERT_TRUE(clock && power && perimeter && input);
    }
    // Shows `page` and lets the cycle that began on the previous page end.
    void show(int page) {
        window->selectPage(page);
        QTest::qWait(300);
    }
    // Keeps the UI thread busy for `ms` without serving events: whatever the
    // monitoring hands over meanwhile waits in the queue.
    static void holdUiThread(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

    ClockPageUnderTest* clock = nullptr;
    PowerPageUnderTest* power = nullptr;
    PerimeterPageUnderTest* perimeter = nullptr;
    InputPageUnderTest* input = nullptr;
};

QDateTime controllerDateTime(const std::array<std::uint8_t, 6>& c) {
    return QDateTime(QDate(2000 + c[0], c[1], c[2]), QTime(c[3], c[4], c[5]));
}

} // namespace

TEST_F(LiveViews, EveryLivePageIndexReachesItsView) {
    start();
    // Each page index of a shared panel gets its own readings on that panel's
    // view; the root page reaches none of them but the power page's
    // temperature.
    for (int p : {16, 19}) {
        const auto before = perimeter->indicator.size();
        show(p);
        ASSERT_TRUE(waitFor([&] { return perimeter->indicator.size() >= before + 2; })) << p;
    }
    for (int p : {21, 36}) {
        const auto before = input->readings.size();
        show(p);
        ASSERT_TRUE(waitFor([&] { return input->readings.size() >= before + 2; })) << p;
    }
    show(0);
    const auto clocks = clock->pcTimes.size();
    const auto inputs = input->readings.size();
    const auto keys = perimeter->indicator.size();
    const auto batteries = power->batteries.size();
    const auto temperatures = power->temperatures.size();
    ASSERT_TRUE(waitFor([&] { return power->temperatures.size() >= temperatures + 2; }));
    EXPECT_EQ(clock->pcTimes.size(), clocks);
    EXPECT_EQ(input->readings.size(), inputs);
    EXPECT_EQ(perimeter->indicator.size(), keys);
    EXPECT_EQ(power->batteries.size(), batteries);
}

TEST_F(LiveViews, ClockPageGetsBothClocksAndKeepsAnEditedControllerTime) {
    start();
    show(14);
    ASSERT_TRUE(waitFor([&] { return clock->controllerTimes.size() >= 2; }));
    const QDateTime now = QDateTime::currentDateTime();
    // The simulated controller's clock runs with the PC's.
    EXPECT_LT(std::abs(controllerDateTime(clock->controllerTimes.back()).secsTo(now)), 5);
    ASSERT_GE(clock->pcTimes.size(), 2);
    EXPECT_LT(clock->pcTimes.back().msecsTo(now), 2000);
    EXPECT_LT(clock->pcTimes.front(), clock->pcTimes.back());

    // While the user edits the controller time it is neither read nor shown;
    // the PC clock keeps running.
    clock->userEditing = true;
    QTest::qWait(300); // the cycle under way ends
    const auto shown = clock->controllerTimes.size();
    const auto pcTimes = clock->pcTimes.size();
    sim.clearLog();
    ASSERT_TRUE(waitFor([&] { return clock->pcTimes.size() >= pcTimes + 3; }));
    EXPECT_EQ(clock->controllerTimes.size(), shown);
    EXPECT_EQ(commands().count(12), 0);

    // Done editing: the controller clock is shown again.
    clock->userEditing = false;
    ASSERT_TRUE(waitFor([&] { return clock->controllerTimes.size() >= shown + 2; }));

    // Editing that starts after the monitoring asked, while its read is under
    // way, still keeps the field: the reading arrives and is not shown.
    qsizetype readsBefore = -1, shownBefore = -1;
    clock->editingStarted = [&] {
        // Every earlier read has been answered; this cycle's is still to come.
        readsBefore = commands().count(12);
        shownBefore = clock->controllerTimes.size();
    };
    clock->startEditingRightAfterTheNextQuestion();
    ASSERT_TRUE(waitFor([&] { return clock->userEditing; }));
    const auto pcTimesNow = clock->pcTimes.size();
    ASSERT_TRUE(waitFor([&] { return clock->pcTimes.size() >= pcTimesNow + 3; }));
    EXPECT_EQ(commands().count(12), readsBefore + 1);      // the cycle that asked read the clock
    EXPECT_EQ(clock->controllerTimes.size(), shownBefore); // and it was not shown
}

TEST_F(LiveViews, PowerPageGetsTheReadingsAsTheyAreShown) {
    start();
    simCommand("battery 77");
    simCommand("supply 12.5");
    simCommand("temp -12");
    show(15);
    ASSERT_TRUE(waitFor([&] {
        return !power->batteries.empty() && power->batteries.back().charge == 77 &&
               !power->temperatures.empty() && power->temperatures.back().degrees == -12;
    }));
    EXPECT_EQ(power->batteries.back(), (Battery{77, "77%", "\nАккумулятор подключен"}));
    EXPECT_EQ(power->supplies.back(), (Supply{125, SupplyDisplayFor(125).text}));
    EXPECT_EQ(power->temperatures.back(), (Temperature{-12, "Текущее значение", "-12° C"}));

    simCommand("battery test");
    simCommand("temp invalid");
    ASSERT_TRUE(waitFor([&] { return power->batteries.back().text == "0%"; }));
    ASSERT_TRUE(waitFor([&] { return !power->temperatures.back().degrees.has_value(); }));
    EXPECT_EQ(power->batteries.back(),
              (Battery{0, "0%", "Тестирование АКБ,\nподождите (не более 1 мин.)"}));
    EXPECT_EQ(power->temperatures.back(),
              (Temperature{std::nullopt, "Текущее значение температуры не доступно", ""}));

    // A failed read zeroes the battery and the supply, leaves the temperature.
    simCommand("battery 50");
    ASSERT_TRUE(waitFor([&] { return power->batteries.back().charge == 50; }));
    simCommand("noreply status");
    ASSERT_TRUE(waitFor([&] { return power->supplies.back().deciVolts == 0; }));
    const auto temperatures = power->temperatures.size();
    EXPECT_EQ(window->statusPanelText(3), "Нет ответа от устройства");
    EXPECT_EQ(power->batteries.back(), (Battery{0, "0%", "\nАккумулятор подключен"}));
    EXPECT_EQ(power->supplies.back(), (Supply{0, SupplyDisplayFor(0).text}));
    QTest::qWait(400);
    EXPECT_EQ(power->temperatures.size(), temperatures);
}

TEST_F(LiveViews, RootPageReadingsShowTheTemperatureOnThePowerPage) {
    start();
    simCommand("temp 31");
    ASSERT_TRUE(waitFor(
        [&] { return !power->temperatures.empty() && power->temperatures.back().degrees == 31; }));
    EXPECT_EQ(power->temperatures.back(), (Temperature{31, "Текущее значение", "31° C"}));
    EXPECT_TRUE(power->batteries.empty());
    EXPECT_TRUE(power->supplies.empty());
}

TEST_F(LiveViews, PerimeterPageCapturesAPresentedKey) {
    start();
    simCommand("password 1234");
    std::memcpy(window->configImage().data() + 20, "1234\0\0\0\0", 8);
    show(17);
    simCommand("key 01A2B3C4D5E6F708 1");
    ASSERT_TRUE(waitFor([&] { return !perimeter->keys.isEmpty(); }));
    EXPECT_TRUE(perimeter->indicator.contains(true));
    EXPECT_EQ(perimeter->keys.filter("01A2B3C4D5E6F708").size(), perimeter->keys.size());
    // The key is taken away: the indicator goes back and stays.
    ASSERT_TRUE(waitFor([&] {
        return perimeter->indicator.size() >= 2 &&
               perimeter->indicator.mid(perimeter->indicator.size() - 2) ==
                   QList<bool>{false, false};
    }));
    const auto keys = perimeter->keys.size();
    QTest::qWait(400);
    EXPECT_EQ(perimeter->keys.size(), keys);
    EXPECT_TRUE(perimeter->descriptions.isEmpty());
}

TEST_F(LiveViews, PerimeterPageTellsWhyNoKeyCanBeRead) {
    start();
    simCommand("password 1234"); // the window's image holds another password
    simCommand("key 01A2B3C4D5E6F708 30");
    show(18);
    sim.clearLog();
    ASSERT_TRUE(waitFor([&] { return perimeter->descriptions.size() >= 2; }));
    EXPECT_EQ(perimeter->descriptions.back(), MonitorDisplay::KeyPasswordRefusedText());
    EXPECT_EQ(perimeter->descriptions.back(),
              "Взаимодействие запрещено без указания пароля, программа не сможет получить код "
              "ключа");
    EXPECT_TRUE(perimeter->keys.isEmpty());
    EXPECT_FALSE(perimeter->indicator.contains(true));
    EXPECT_EQ(commands().count(14), 0);
}

TEST_F(LiveViews, InputPageGetsTheValueAndItsValidity) {
    start();
    simCommand("input 7 value 2345");
    show(27);
    ASSERT_TRUE(waitFor([&] { return !input->readings.empty() && input->readings.back().valid; }));
    EXPECT_NEAR(input->readings.back().value, 2345, 4);

    simCommand("inputflags 2"); // bit 6 alone, with a battery byte of 0: not vouched for
    simCommand("battery 0");
    ASSERT_TRUE(waitFor([&] { return !input->readings.back().valid; }));
    EXPECT_EQ(input->readings.back().value, 0);

    simCommand("inputflags 1");
    ASSERT_TRUE(waitFor([&] { return input->readings.back().valid; }));
    simCommand("noreply status");
    ASSERT_TRUE(waitFor([&] { return !input->readings.back().valid; }));
    EXPECT_EQ(input->readings.back().value, 0);
    EXPECT_EQ(window->statusPanelText(3), "Нет ответа от устройства");
}

TEST_F(LiveViews, AReadingForAPageAlreadyLeftIsDropped) {
    start();
    simCommand("input 4 value 1000");
    simCommand("input 5 value 3000");

    // Input 4 to input 5: the same panel, so the old readings must not land
    // on the new input.
    show(24);
    ASSERT_TRUE(waitFor([&] { return input->readings.size() >= 2; }));
    sim.clearLog();
    holdUiThread(700); // readings of input 4 wait in the queue
    ASSERT_GE(commands().count(12), 1) << "no reading was taken meanwhile";
    window->selectPage(25);
    const auto switched = input->readings.size();
    // Readings with a value from the switch on; a read that timed out (a
    // busy machine) is shown as no reading, value 0 and not valid, and
    // carries nobody's value.
    const auto validSince = [&] {
        return std::count_if(input->readings.begin() + std::ptrdiff_t(switched),
                             input->readings.end(), [](const auto& r) { return r.valid; });
    };
    ASSERT_TRUE(waitFor([&] { return validSince() >= 3; }));
    for (auto i = switched; i < input->readings.size(); ++i) {
        if (input->readings[i].valid)
            EXPECT_NEAR(input->readings[i].value, 3000, 4) << "reading " << i;
        else
            EXPECT_EQ(input->readings[i].value, 0) << "reading " << i;
    }

    // The power page to the clock page: the power view gets nothing more.
    show(15);
    ASSERT_TRUE(waitFor([&] { return power->batteries.size() >= 2; }));
    sim.clearLog();
    holdUiThread(700);
    ASSERT_GE(commands().count(12), 1);
    const auto powerCalls = power->calls();
    window->selectPage(14);
    ASSERT_TRUE(waitFor([&] { return clock->controllerTimes.size() >= 2; }));
    EXPECT_EQ(power->calls(), powerCalls);
}

TEST_F(LiveViews, APageOfferingTheWrongKindOfViewIsReported) {
    // The inputs' view put on the power page by mistake.
    const PanelFactory wrong = [](const PanelSpec& spec, const UiTexts& texts, QWidget* parent) {
        if (QByteArray(spec.panelName) == "Panel3")
            return static_cast<Page*>(new InputPageUnderTest(texts, parent));
        return makePanel(spec, texts, parent);
    };
    WarningCatcher catcher;
    MonitorSimWindow::start({}, wrong);
    ASSERT_FALSE(HasFatalFailure());
    auto* misplaced = dynamic_cast<InputPageUnderTest*>(window->page(15));
    ASSERT_NE(misplaced, nullptr);
    window->selectPage(15);
    sim.clearLog();
    ASSERT_TRUE(waitFor([&] { return commands().count(12) >= 3; }));
    QTest::qWait(200);
    EXPECT_TRUE(misplaced->readings.empty());
    const QStringList warnings = catcher.warnings();
    EXPECT_EQ(warnings.filter("Page 15 offers a live view of another kind").size(), 1)
        << warnings.join('\n').toStdString();
}
