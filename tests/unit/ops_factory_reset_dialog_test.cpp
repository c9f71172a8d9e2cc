// The factory-reset countdown dialog: its texts and frame, the full bar at the
// start, each second's tick, and the three ways it ends (countdown run out,
// controller lost by the monitoring, cancelled).
#include "ops_dialogs/factory_reset_dialog.h"
#include "support/page_ui.h"
#include "support/qt_print.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(ClearConfigDialog, StartsFullWithItsTexts) {
    FactoryResetDialog d;
    const PageUi ui(&d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Сброс конфигурации"));
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(ui.get<QLabel>("Label1")->text(),
              QStringLiteral("Через указанное время будет произведен сброс параметров конфигурации "
                             "к заводским, пароль защиты конфигурации будет сброшен. Не отключайте "
                             "контроллер от PC, связь не должна прерываться, иначе процедуру "
                             "сброса придется повторить сначала."));
    EXPECT_EQ(ui.get<QProgressBar>("ProgressBar1")->maximum(), 1800);
    EXPECT_EQ(ui.get<QProgressBar>("ProgressBar1")->value(), 1800);
    EXPECT_EQ(ui.get<QLabel>("LabelCountDoenSec")->text(), QStringLiteral("1800 Сек."));
    EXPECT_EQ(ui.get<QPushButton>("Button1")->text(), QStringLiteral("Отмена"));
    EXPECT_EQ(ui.get<QTimer>("Timer1")->interval(), 1000);
    EXPECT_TRUE(ui.get<QTimer>("Timer1")->isActive());
    EXPECT_FALSE(d.completed());
}

TEST(ClearConfigDialog, CountsDownWhileTheControllerIsIdentifiedAndCompletesAtZero) {
    FactoryResetDialog d;
    const PageUi ui(&d);
    d.show();
    d.controllerIdentified(true);
    d.tick();
    d.tick();
    EXPECT_EQ(ui.get<QProgressBar>("ProgressBar1")->value(), 1798);
    EXPECT_EQ(ui.get<QLabel>("LabelCountDoenSec")->text(), QStringLiteral("1798 Сек."));
    EXPECT_TRUE(d.isVisible());

    ui.get<QProgressBar>("ProgressBar1")->setValue(1);
    d.tick(); // 1 -> 0: not yet done
    EXPECT_EQ(ui.get<QLabel>("LabelCountDoenSec")->text(), QStringLiteral("0 Сек."));
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.completed());
    d.tick(); // at 0: completed
    EXPECT_TRUE(d.completed());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST(ClearConfigDialog, ClosesUncompletedWhenMonitoringLosesOrHasNotYetFoundTheController) {
    {
        FactoryResetDialog d; // a new monitoring thread has identified nothing yet
        const PageUi ui(&d);
        d.show();
        d.tick();
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(d.completed());
        EXPECT_EQ(ui.get<QProgressBar>("ProgressBar1")->value(), 1800);
    }
    {
        FactoryResetDialog d;
        const PageUi ui(&d);
        d.show();
        d.controllerIdentified(true);
        d.tick();
        d.controllerIdentified(false);                     // the cable is pulled
        ui.get<QProgressBar>("ProgressBar1")->setValue(0); // even at the very end
        d.tick();
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(d.completed());
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    {
        FactoryResetDialog d; // without a monitoring thread nothing is watched
        const PageUi ui(&d);
        d.setMonitoringRunning(false);
        d.show();
        d.tick();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(ui.get<QProgressBar>("ProgressBar1")->value(), 1799);
    }
}

TEST(ClearConfigDialog, CancelEndsUncompleted) {
    FactoryResetDialog d;
    const PageUi ui(&d);
    d.controllerIdentified(true);
    QTimer::singleShot(0, ui.get<QPushButton>("Button1"), &QPushButton::click);
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    EXPECT_FALSE(d.completed());
}

TEST(ClearConfigDialog, ItsOwnTimerDrivesTheCountdown) {
    FactoryResetDialog d;
    const PageUi ui(&d);
    d.controllerIdentified(true);
    ui.get<QProgressBar>("ProgressBar1")->setValue(1);
    // Two ticks of the real timer: 1 -> 0, then completed.
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_TRUE(d.completed());
}

// Tests shorten the countdown through RZN460_COUNTDOWN_SECONDS; a value that
// is no positive whole number keeps the full half hour.
TEST(ClearConfigDialog, TestsMayShortenTheCountdownButNothingElseDoes) {
    const struct {
        const char* value;
        int seconds;
    } cases[] = {{"20", 20}, {"0", 1800}, {"-5", 1800}, {"soon", 1800}, {"", 1800}};
    for (const auto& c : cases) {
        qputenv("RZN460_COUNTDOWN_SECONDS", c.value);
        FactoryResetDialog d;
        const PageUi ui(&d);
        EXPECT_EQ(ui.get<QProgressBar>("ProgressBar1")->maximum(), c.seconds) << c.value;
        EXPECT_EQ(ui.get<QProgressBar>("ProgressBar1")->value(), c.seconds) << c.value;
    }
    qunsetenv("RZN460_COUNTDOWN_SECONDS");
}

} // namespace
