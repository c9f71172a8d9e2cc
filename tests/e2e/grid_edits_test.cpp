// What a user types into a grid cell and never confirms with Enter reaches
// every store: the saved file, the controller (rzn460-sim on a real
// pseudo-terminal), the compare and the close-time "default.cnt". A value
// the cell refuses stops the action, says why and stores nothing. Keys and
// clicks go through the window system, as on a real X server (run it under
// xvfb-run with QT_QPA_PLATFORM=xcb too).
#include "app/differences_dialog.h"
#include "app/main_window.h"
#include "config/config_file.h"
#include "link/transaction_messages.h"
#include "pages/scenario_grid.h"
#include "pages/scenario_page.h"
#include "support/app_fixture.h"
#include "support/modal_driver.h"
#include "support/page_ui.h"
#include "support/qt_print.h"
#include "support/real_input.h"
#include "support/sim_process.h"
#include "support/window_ui.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Scenario 7's first segment: word 1 of its record.
constexpr std::size_t kScenario7Segment1 = 2196 + 34 * 6 + 2;

class GridEditsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(sim.start({"--baud", "0"}, &error)) << error.toStdString();
        w = std::make_unique<MainWindow>(sim.path());
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        window_ui::monitoringStartTimer(w)->stop();
        w->stopMonitoring();
        w->selectPage(45);
        page = qobject_cast<ScenarioPage*>(w->page(45));
        ASSERT_NE(page, nullptr);
        grid = PageUi(page).get<ScenarioGrid>("StringGrid2");
    }
    void TearDown() override {
        w.reset();
        sim.stop();
    }
    // A click into scenario 7's first segment and `digits`, no Enter.
    void typeSegment(const QString& digits) {
        if (w->pageIndex() != 45)
            w->selectPage(45);
        realinput::clickCell(grid, 6, 3, 0.8);
        realinput::type(grid, digits);
        ASSERT_NE(grid->openEditor(), nullptr);
        ASSERT_EQ(grid->openEditor()->text(), digits);
    }
    bool waitUntilFree() {
        return QTest::qWaitFor([this] { return !w->isBusy(); }, 10000);
    }
    std::uint16_t savedWord(const QString& file) const {
        ConfigImage image;
        EXPECT_EQ(ReadConfigFile(image, file), FileOk);
        return image.u16(kScenario7Segment1);
    }
    QString actionText() const {
        return w->page(0)->findChild<QLabel*>(QStringLiteral("ActionName"))->text();
    }

    TempWorkDir dir;
    SimProcess sim;
    std::unique_ptr<MainWindow> w;
    ScenarioPage* page = nullptr;
    ScenarioGrid* grid = nullptr;
};

TEST_F(GridEditsWindow, ATypedValueWithoutEnterIsSavedProgrammedComparedAndKeptAtClose) {
    // Ctrl+S: the file holds 77 (high, 77 steps).
    typeSegment(QStringLiteral("77"));
    const QString file = dir.path("typed.cnt");
    onNextDialog<QFileDialog>([file](QFileDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    realinput::key(grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(savedWord(file), 0x804D);
    EXPECT_EQ(grid->rowCells(7)[4], QStringLiteral("77"));

    // "Программировать": the controller gets 78; reading it back shows so.
    typeSegment(QStringLiteral("78"));
    window_ui::action(w, "Programm")->trigger();
    ASSERT_TRUE(waitUntilFree());
    window_ui::monitoringStartTimer(w)->stop();
    w->stopMonitoring();
    w->configImage().setU16(kScenario7Segment1, 0);
    window_ui::action(w, "ReadConf")->trigger();
    ASSERT_TRUE(waitUntilFree());
    window_ui::monitoringStartTimer(w)->stop();
    w->stopMonitoring();
    EXPECT_EQ(w->configImage().u16(kScenario7Segment1), 0x804E);

    // "Сравнить" with 79 typed: the controller differs in that word.
    typeSegment(QStringLiteral("79"));
    int differences = -1;
    onNextDialog<DifferencesDialog>([&](DifferencesDialog* d) {
        differences = PageUi(d).get<QTableWidget>("StringGridDifferences")->rowCount();
        d->reject();
    });
    window_ui::action(w, "CompareConf")->trigger();
    ASSERT_TRUE(waitUntilFree());
    window_ui::monitoringStartTimer(w)->stop();
    w->stopMonitoring();
    EXPECT_EQ(actionText(), DefaultTransactionMessages().at(TransactionText::DataDiffer));
    EXPECT_EQ(differences, 1);
    EXPECT_EQ(w->configImage().u16(kScenario7Segment1), 0x804F);

    // The close box with 80 typed: "default.cnt" holds it.
    typeSegment(QStringLiteral("80"));
    EXPECT_TRUE(w->close());
    EXPECT_EQ(savedWord(dir.path("default.cnt")), 0x8050);
}

TEST_F(GridEditsWindow, ARefusedValueStopsEveryStoreAndSaysWhy) {
    const QString reason = QStringLiteral("Время импульса: от 1 до 32767");
    typeSegment(QStringLiteral("0"));
    const ConfigImage before = w->configImage();

    // Ctrl+S opens no dialog, the close box does not close, another page
    // is not entered, "Программировать" sends nothing.
    QPointer<QTimer> noDialog =
        onNextDialog<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); }, nullptr, 1000);
    realinput::key(grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(w->statusPanelText(3), reason);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    w->selectPage(16);
    EXPECT_EQ(w->pageIndex(), 45);
    EXPECT_EQ(w->shownPage(), 45);
    sim.clearLog();
    window_ui::action(w, "Programm")->trigger();
    EXPECT_FALSE(w->isBusy());
    EXPECT_TRUE(sim.logLines().isEmpty());
    EXPECT_TRUE(w->configImage() == before);
    ASSERT_NE(grid->openEditor(), nullptr);
    EXPECT_EQ(grid->openEditor()->text(), QStringLiteral("0")) << "the refused value stays";
    EXPECT_EQ(grid->openEditor()->toolTip(), reason);
    if (noDialog)
        noDialog->stop();

    // Escape drops it; the page switch then goes ahead.
    realinput::key(grid, Qt::Key_Escape);
    w->selectPage(16);
    EXPECT_EQ(w->shownPage(), 16);
    EXPECT_TRUE(w->configImage() == before);
}

TEST_F(GridEditsWindow, TheMonitoringLeavesTheReasonOfARefusalShownUntilTheEditIsDropped) {
    const QString reason = QStringLiteral("Время импульса: от 1 до 32767");
    typeSegment(QStringLiteral("0"));
    QPointer<QTimer> noDialog =
        onNextDialog<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); }, nullptr, 1000);
    realinput::key(grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(w->statusPanelText(3), reason);
    if (noDialog)
        noDialog->stop();

    // Several polling cycles later (each asks for the identification, and
    // each reports in panel 3), the reason is still there.
    sim.clearLog();
    w->startMonitoring();
    ASSERT_TRUE(QTest::qWaitFor([this] { return sim.modeSwitches() >= 4; }, 15000));
    QCoreApplication::processEvents(); // the reports sent so far reach the window
    EXPECT_EQ(w->statusPanelText(3), reason);
    ASSERT_NE(grid->openEditor(), nullptr);

    // Dropped, the next cycle's report takes the panel.
    realinput::key(grid, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->statusPanelText(3) != reason; }, 10000));
    EXPECT_EQ(w->statusPanelText(3), QStringLiteral("Версия устройства считана"));
    w->stopMonitoring();
}

} // namespace
