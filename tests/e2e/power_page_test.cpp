// The power page of the running window against the simulated controller: the
// supply, battery and temperature set in the simulator show in the page's
// gauges and texts, and follow when they change.
#include "monitor/status_format.h"
#include "pages/power_page.h"

#include "support/monitor_sim_window.h"
#include "support/page_ui.h"
#include "support/qt_print.h"
#include <QLabel>
#include <QProgressBar>

namespace {

class PowerPageOnSim : public MonitorSimWindow {
protected:
    PowerPage* power = nullptr;
    // Left empty until open() finds the page, because the window does not exist before start()
    // runs.
    PageUi ui{nullptr};

    void open() {
        start();
        // A fatal assertion inside start() only leaves start() itself, so the failure is checked
        // here before the window is used.
        ASSERT_FALSE(HasFatalFailure());
        power = dynamic_cast<PowerPage*>(window->page(15));
        ASSERT_NE(power, nullptr) << "page 15 is not the power page";
        ui = PageUi(power);
        // Selecting the page makes it the current one; the visibility checks on its widgets below
        // depend on that.
        window->selectPage(15);
    }
};

} // namespace

TEST_F(PowerPageOnSim, ShowsSupplyBatteryAndTemperatureOfTheController) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    simCommand("supply 12.5");
    simCommand("battery 77");
    simCommand("temp -12");
    // The page changes only when a monitoring cycle reads the controller, so the test polls until
    // all three bars agree. The supply bar holds tenths of a volt: 12.5 shows as 125.
    ASSERT_TRUE(waitFor([&] {
        return ui.get<QProgressBar>("ProgressBarMainPower")->value() == 125 &&
               ui.get<QProgressBar>("ProgressBarBatCharge")->value() == 77 &&
               ui.get<QProgressBar>("ProgressBarModemTemperature")->value() == -12;
    }));
    // Compares against the shared formatter's text for 125, so only the unit suffix on the next
    // line is tested on its own.
    EXPECT_EQ(ui.get<QLabel>("LabelMainPower")->text(), SupplyDisplayFor(125).text);
    EXPECT_TRUE(ui.get<QLabel>("LabelMainPower")->text().endsWith(QStringLiteral(" В")));
    EXPECT_EQ(ui.get<QLabel>("Label17")->text(), "77%");
    EXPECT_EQ(ui.get<QLabel>("LabelBatMsg")->text(), "\nАккумулятор подключен");
    EXPECT_EQ(ui.get<QLabel>("LabelTemperature")->text(), "Текущее значение");
    EXPECT_EQ(ui.get<QLabel>("LabelTempCurVal")->text(), "-12° C");
    EXPECT_TRUE(ui.get<QProgressBar>("ProgressBarModemTemperature")->isVisible());

    // Changes in the controller reach the page on the next cycles.
    simCommand("supply 0.4");
    // "none" makes the battery absent; the percentage label then reads "0%".
    simCommand("battery none");
    simCommand("temp invalid");
    // Only the values that surely change are awaited here; the remaining labels are then checked
    // once.
    ASSERT_TRUE(waitFor([&] {
        return ui.get<QProgressBar>("ProgressBarMainPower")->value() == 0 &&
               ui.get<QLabel>("Label17")->text() == "0%" &&
               ui.get<QLabel>("LabelTempCurVal")->text().isEmpty();
    }));
    EXPECT_EQ(ui.get<QLabel>("LabelMainPower")->text(), SupplyDisplayFor(0).text);
    EXPECT_EQ(ui.get<QLabel>("LabelBatMsg")->text(), "\nАккумулятор не подключен");
    EXPECT_EQ(ui.get<QLabel>("LabelTemperature")->text(),
              "Текущее значение температуры не доступно");
    // With no valid temperature, the gauge is hidden instead of showing a stale value.
    EXPECT_FALSE(ui.get<QProgressBar>("ProgressBarModemTemperature")->isVisible());

    simCommand("battery test");
    simCommand("temp 41");
    simCommand("supply 16.5");
    // The temperature and the supply are awaited separately, so either one may arrive in a later
    // cycle than the other.
    ASSERT_TRUE(waitFor([&] { return ui.get<QLabel>("LabelTempCurVal")->text() == "41° C"; }));
    ASSERT_TRUE(
        waitFor([&] { return ui.get<QProgressBar>("ProgressBarMainPower")->value() == 165; }));
    EXPECT_EQ(ui.get<QLabel>("LabelBatMsg")->text(),
              "Тестирование АКБ,\nподождите (не более 1 мин.)");
    EXPECT_TRUE(ui.get<QProgressBar>("ProgressBarModemTemperature")->isVisible());
    EXPECT_EQ(ui.get<QProgressBar>("ProgressBarModemTemperature")->value(), 41);
}
