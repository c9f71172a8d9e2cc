// The input pages on the simulated controller over a pseudo-terminal: a value
// set in the simulator shows on its input's page in every unit the page
// offers, and readings of one input never reach another input's page.
#include "app/main_window.h"
#include "pages/input_page.h"
#include "pages/input_rules.h"
#include "widgets/select_list.h"

#include "support/connection_pages_support.h"
#include "support/input_ui.h"
#include "support/monitor_sim_window.h"
#include "support/window_ui.h"
#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

namespace {

class InputLive : public MonitorSimWindow {
protected:
    InputLive() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    ~InputLive() override { QLocale::setDefault(QLocale::c()); }

    InputPage* show(int pageIndex) {
        window->selectPage(pageIndex);
        auto* page = dynamic_cast<InputPage*>(window->page(pageIndex));
        EXPECT_NE(page, nullptr);
        return page;
    }
    // Waits until the current-value label reads `text`.
    bool reads(InputPage* page, const QString& text) {
        return waitFor(
            [&] { return InputUi(page).get<QLabel>("LabelCurrentVal")->text() == text; });
    }
};

TEST_F(InputLive, AValueSetInTheSimulatorShowsOnItsPageInEachUnit) {
    start();
    simCommand("input 3 hold 2048");
    InputPage* page = show(23);
    ASSERT_TRUE(page);
    const InputUi ui(page);
    ASSERT_TRUE(
        waitFor([&] { return ui.get<QProgressBar>("ProgressBarCurrentVal")->value() == 2048; }));
    // Discrete, as configured by default: percent under the caption "В".
    EXPECT_TRUE(reads(page, "50 %")) << ui.get<QLabel>("LabelCurrentVal")->text().toStdString();
    ui.get<QPushButton>("ButtonVoltPerc")->click();
    EXPECT_TRUE(reads(page, "5 В")) << ui.get<QLabel>("LabelCurrentVal")->text().toStdString();
    simCommand("input 3 volts 2.5");
    EXPECT_TRUE(reads(page, "2,5 В")) << ui.get<QLabel>("LabelCurrentVal")->text().toStdString();

    // Analog on the page's scale 0..10, then on the RTD-03 scale.
    simCommand("input 3 hold 2048");
    ui.chooseSensorType(inputrules::kAnalog);
    EXPECT_TRUE(reads(page, "5,001")) << ui.get<QLabel>("LabelCurrentVal")->text().toStdString();
    ui.chooseSensorType(inputrules::kRtd03);
    EXPECT_TRUE(reads(page, "50,02° C")) << ui.get<QLabel>("LabelCurrentVal")->text().toStdString();

    // An RTD-02 probe at 25 degrees.
    ui.chooseSensorType(inputrules::kRtd02);
    simCommand("input 3 celsius 25");
    EXPECT_TRUE(reads(page, "25° C")) << ui.get<QLabel>("LabelCurrentVal")->text().toStdString();

    // The controller stops vouching for its values: the gauge drops to 0.
    simCommand("inputflags 0");
    ASSERT_TRUE(
        waitFor([&] { return ui.get<QProgressBar>("ProgressBarCurrentVal")->value() == 0; }));
    EXPECT_TRUE(reads(page, "-50,2° C")) << ui.get<QLabel>("LabelCurrentVal")->text().toStdString();
}

TEST_F(InputLive, SensorTypesSetInTheControllerArriveWithARead) {
    // The simulator's options set input 7 as an RTD-02 probe at 25 degrees and
    // input 8 as an analog input; reading the configuration brings the types.
    start({"--input", "7 type rtd02", "--input", "7 celsius 25", "--input", "8 type analog",
           "--input", "8 hold 4095"});
    window_ui::action(window, "ReadConf")->trigger();
    ASSERT_FALSE(window->isBusy());
    InputPage* page = show(27);
    ASSERT_TRUE(page);
    const InputUi ui(page);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxSensType")->currentText(), "Термодатчик RTD-02");
    EXPECT_TRUE(ui.get<QPushButton>("ButtonVoltPerc")->isHidden());
    EXPECT_TRUE(reads(page, "25° C")) << ui.get<QLabel>("LabelCurrentVal")->text().toStdString();
    show(28);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxSensType")->currentText(), "Аналоговый");
    EXPECT_EQ(ui.get<QPushButton>("ButtonVoltPerc")->text(), "K");
    EXPECT_TRUE(reads(page, "10")) << ui.get<QLabel>("LabelCurrentVal")->text().toStdString();
}

TEST_F(InputLive, NoReadingReachesAnotherInputsPage) {
    start();
    simCommand("input 4 hold 1000");
    simCommand("input 5 hold 3000");
    InputPage* page = show(24);
    ASSERT_TRUE(page);
    const InputUi ui(page);
    ASSERT_TRUE(
        waitFor([&] { return ui.get<QProgressBar>("ProgressBarCurrentVal")->value() == 1000; }));

    // Readings of input 4 wait in the queue while the UI thread is busy; then
    // the user goes to input 5 on the same panel.
    sim.clearLog();
    QThread::msleep(700);
    ASSERT_GE(commands().count(12), 1) << "no reading was taken meanwhile";
    QList<int> shown;
    QObject::connect(ui.get<QProgressBar>("ProgressBarCurrentVal"), &QProgressBar::valueChanged,
                     [&shown](int v) { shown << v; });
    show(25);
    ASSERT_TRUE(waitFor([&] { return shown.count(3000) >= 1; }));
    QTest::qWait(500);
    for (int v : shown)
        EXPECT_TRUE(v == 0 || v == 3000) << "input 5's page showed " << v;
    EXPECT_EQ(ui.get<QProgressBar>("ProgressBarCurrentVal")->value(), 3000);

    // Back to the settings page of all inputs: the monitoring reads no status.
    window->selectPage(20);
    QTest::qWait(300);
    sim.clearLog();
    ASSERT_TRUE(waitFor([&] { return commands().count(5) >= 3; }));
    EXPECT_EQ(commands().count(12), 0);
}

} // namespace
