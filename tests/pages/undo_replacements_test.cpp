// "Вернуть предыдущую конфигурацию" (Ctrl+Z): the working configuration that
// a standard configuration, an open or a read from the controller replaced
// comes back byte for byte, several steps deep, with its file name.
#include "app/main_window.h"
#include "config/config_file.h"
#include "config/defaults.h"
#include "config/schema/page_numbers.h"
#include "pages/page.h"
#include "support/app_fixture.h"
#include "support/modal_driver.h"
#include "support/qt_print.h"
#include "support/sim_process.h"
#include "support/window_ui.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

void openFile(MainWindow& w, const QString& path) {
    onNextDialog<QFileDialog>(
        [path](QFileDialog* d) {
            d->findChild<QLineEdit*>("fileNameEdit")->setText(path);
            QMetaObject::invokeMethod(d, "accept");
        },
        &w);
    window_ui::action(w, "FileOpen1")->trigger();
}

class UndoReplacements : public ::testing::Test {
protected:
    TempWorkDir dir;
};

} // namespace

TEST_F(UndoReplacements, OpenAndStandardConfigurationComeBackStepByStep) {
    MainWindow w;
    EXPECT_EQ(window_ui::action(w, "FileUndo1")->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_FALSE(window_ui::action(w, "FileUndo1")->isEnabled()); // nothing replaced yet

    // Step 0: the working configuration with an edit on the page on screen
    // that was not stored yet.
    w.configImage().setU8(300, 0x30);
    w.configImage().setU8(5310, 0x55); // system parameters: never replaced
    w.setStatusPanelText(0, QStringLiteral("/work/first.cnt"));
    w.selectPage(pages::kGprsCommon);
    auto* apn = w.page(pages::kGprsCommon)->findChild<QLineEdit*>("EditAPN");
    ASSERT_NE(apn, nullptr);
    apn->setText(QStringLiteral("edited.apn"));
    const ConfigImage step0 = w.workingConfiguration();
    ASSERT_FALSE(step0 == w.configImage()); // the edit is only on screen

    // Step 1: a file.
    ConfigImage file = DefaultImage();
    file.setU8(1234, 0x12);
    const QString path = dir.path("site.cnt");
    ASSERT_EQ(WriteConfigFile(file, path), FileOk);
    openFile(w, path);
    ASSERT_EQ(w.configImage().u8(1234), 0x12);
    EXPECT_EQ(apn->text(), QStringLiteral("internet.mts.ru"));
    // As the user has it: the file through the page on screen (whose store
    // rules may settle a field the file left unsettled).
    const ConfigImage step1 = w.workingConfiguration();
    EXPECT_TRUE(window_ui::action(w, "FileUndo1")->isEnabled());

    // A file that cannot be opened replaces nothing and keeps nothing.
    const QString bad = dir.path("bad.cnt");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a configuration");
    }
    onNextDialog<QMessageBox>([](QMessageBox* box) { box->accept(); });
    openFile(w, bad);
    EXPECT_EQ(w.replacementHistory().size(), 1u);

    // Step 2: the standard configuration.
    window_ui::action(w, "FileNew1")->trigger();
    EXPECT_EQ(w.replacementHistory().size(), 2u);

    window_ui::action(w, "FileUndo1")->trigger();
    EXPECT_TRUE(w.configImage() == step1);
    EXPECT_EQ(w.statusPanelText(0), QDir::toNativeSeparators(path));

    window_ui::action(w, "FileUndo1")->trigger();
    EXPECT_TRUE(w.configImage() == step0);
    EXPECT_EQ(w.statusPanelText(0), QStringLiteral("/work/first.cnt"));
    EXPECT_EQ(apn->text(), QStringLiteral("edited.apn")); // the page shows it again
    EXPECT_FALSE(window_ui::action(w, "FileUndo1")->isEnabled());

    // With nothing left, it does nothing.
    w.undoReplacement();
    EXPECT_TRUE(w.configImage() == step0);
}

TEST_F(UndoReplacements, KeepsTheLatestTwentyAndWaitsWhileBusy) {
    MainWindow w;
    for (int i = 0; i < 25; ++i) {
        w.configImage().setU8(400, std::uint8_t(i));
        w.newFile();
    }
    EXPECT_EQ(w.replacementHistory().size(), 20u);
    w.setBusy(true);
    EXPECT_FALSE(window_ui::action(w, "FileUndo1")->isEnabled());
    EXPECT_FALSE(window_ui::action(w, "FileCompare1")->isEnabled());
    w.undoReplacement();
    EXPECT_EQ(w.replacementHistory().size(), 20u);
    w.setBusy(false);
    EXPECT_TRUE(window_ui::action(w, "FileUndo1")->isEnabled());
    for (int i = 24; i >= 5; --i) {
        window_ui::action(w, "FileUndo1")->trigger();
        EXPECT_EQ(w.configImage().u8(400), i);
    }
    EXPECT_FALSE(window_ui::action(w, "FileUndo1")->isEnabled());
}

// A read from the simulator replaces the settings; undo brings back the
// image as it was, byte for byte, and sends nothing.
TEST_F(UndoReplacements, ReadFromTheControllerComesBack) {
    SimProcess sim;
    QString error;
    ASSERT_TRUE(sim.start({"--baud", "0"}, &error)) << error.toStdString();
    auto w = std::make_unique<MainWindow>(sim.path());
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    window_ui::monitoringStartTimer(w)->stop();
    w->stopMonitoring();

    w->configImage().setU8(700, 0xA5);
    w->configImage().setU8(3000, 0x5A);
    w->setStatusPanelText(0, QStringLiteral("mine.cnt"));
    const ConfigImage before = w->configImage();
    window_ui::action(w, "ReadConf")->trigger();
    ASSERT_NE(w->configImage().u8(700), 0xA5);
    EXPECT_EQ(w->replacementHistory().size(), 1u);

    window_ui::monitoringStartTimer(w)->stop();
    w->stopMonitoring();
    sim.clearLog();
    window_ui::action(w, "FileUndo1")->trigger();
    EXPECT_TRUE(w->configImage() == before);
    EXPECT_EQ(w->statusPanelText(0), QStringLiteral("mine.cnt"));
    EXPECT_TRUE(sim.receivedFrames().empty());

    // A read that fails replaces nothing and keeps nothing.
    ASSERT_TRUE(sim.command("silent on"));
    window_ui::action(w, "ReadConf")->trigger();
    EXPECT_TRUE(w->configImage() == before);
    EXPECT_EQ(w->replacementHistory().size(), 0u);
}
