// The clock page's "Установить" and "Синхро." run by the window against the
// simulated controller over a pseudo-terminal: the controller's clock changes,
// the status bar and the controller clock field show it, the exchange has no
// log-in, and an impossible or unsent time leaves the controller alone.
#include "link/frame.h"
#include "pages/clock_page.h"
#include "pages/status_colour.h"
#include "widgets/mask_edit.h"

#include "support/modal_driver.h"
#include "support/monitor_sim_window.h"
#include "support/page_ui.h"
#include "support/qt_print.h"
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace {

class ClockCommands : public MonitorSimWindow {
protected:
    void startOnClockPage() {
        start({"--baud", "0"});
        ASSERT_FALSE(HasFatalFailure());
        window->selectPage(14);
        clock = qobject_cast<ClockPage*>(window->page(14));
        ASSERT_NE(clock, nullptr);
        ui = PageUi(clock);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The monitoring fills the controller clock field.
        ASSERT_TRUE(waitFor([&] { return !controllerField().startsWith(QLatin1Char('-')); }));
    }
    QString controllerField() const {
        return ui.get<MaskEdit>("MaskEditContrCurTime")->maskedText();
    }

    // The user clicks into the controller time, types `digits` over it from
    // its start and presses "Установить".
    void typeAndSet(const char* digits) {
        MaskEdit* edit = ui.get<MaskEdit>("MaskEditContrCurTime");
        // After a message box of an earlier try the window is made active
        // again (the offscreen platform does not do it by itself).
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::mouseClick(edit, Qt::LeftButton);
        ASSERT_TRUE(edit->hasFocus());
        ASSERT_TRUE(clock->editingControllerTime());
        edit->setCursorPosition(0);
        for (const char* d = digits; *d; ++d)
            QTest::keyClick(edit, *d);
        sim.clearLog();
        QTest::mouseClick(ui.get<QPushButton>("Button2"),
                          Qt::LeftButton); // leaves the field, then sets
    }

    // The controller's clock as the simulator reports it in its status.
    QDateTime simClock() {
        QString out;
        EXPECT_TRUE(sim.command(QStringLiteral("status"), &out));
        const auto m = QRegularExpression(QStringLiteral("clock (\\d\\d)\\.(\\d\\d)\\.(\\d\\d) "
                                                         "(\\d\\d):(\\d\\d):(\\d\\d)"))
                           .match(out);
        EXPECT_TRUE(m.hasMatch()) << out;
        const auto n = [&m](int i) { return m.captured(i).toInt(); };
        return QDateTime(QDate(2000 + n(3), n(2), n(1)), QTime(n(4), n(5), n(6)));
    }

    // The payloads of the clock commands the controller received since the
    // log was cleared, and whether a log-in came with them.
    QList<QByteArray> clockPayloads() const {
        QList<QByteArray> out;
        for (const QByteArray& f : sim.receivedFrames())
            if (static_cast<std::uint8_t>(f.at(1)) == 13)
                out << f.mid(4, f.size() - 5);
        return out;
    }

    ClockPage* clock = nullptr;
    PageUi ui{nullptr};
};

} // namespace

TEST_F(ClockCommands, SetSendsTheTypedTimeAndSynchroThePcClock) {
    startOnClockPage();
    ASSERT_FALSE(HasFatalFailure());

    typeAndSet("150624083000");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(clockPayloads(), QList<QByteArray>{QByteArray::fromHex("18060F081E00")});
    EXPECT_FALSE(commands().contains(17)) << "the clock needs no log-in";
    EXPECT_EQ(window->statusPanelText(3), "Данные переданы");
    EXPECT_FALSE(window->isBusy());
    EXPECT_TRUE(clock->timeToSet().isEmpty());
    EXPECT_LE(std::abs(simClock().secsTo(QDateTime(QDate(2024, 6, 15), QTime(8, 30, 0)))), 3);
    // Monitoring runs again and shows the new clock in the field.
    ASSERT_TRUE(waitFor([&] { return controllerField().startsWith("15.06.24 08:3"); }))
        << controllerField();

    // "Синхро.": the PC clock at the moment of sending.
    sim.clearLog();
    QTest::mouseClick(ui.get<QPushButton>("Button3"), Qt::LeftButton);
    const QDateTime now = QDateTime::currentDateTime();
    const QList<QByteArray> payloads = clockPayloads();
    ASSERT_EQ(payloads.size(), 1);
    const auto b = [&](int i) { return static_cast<std::uint8_t>(payloads[0].at(i)); };
    const QDateTime sent(QDate(2000 + b(0), b(1), b(2)), QTime(b(3), b(4), b(5)));
    EXPECT_LE(std::abs(sent.secsTo(now)), 2) << sent.toString().toStdString();
    EXPECT_LE(std::abs(simClock().secsTo(QDateTime::currentDateTime())), 3);
    EXPECT_EQ(window->statusPanelText(3), "Данные переданы");
    const QString today = now.toString(QStringLiteral("dd.MM.yy"));
    ASSERT_TRUE(waitFor([&] { return controllerField().startsWith(today); })) << controllerField();
}

TEST_F(ClockCommands, AnImpossibleTimeIsRefusedAndNothingIsSent) {
    startOnClockPage();
    ASSERT_FALSE(HasFatalFailure());
    const QDateTime before = simClock();
    for (const char* digits : {"310224100000", "290223100000", "000124100000", "050324101599"}) {
        QString text;
        auto pending = onNextDialog<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        typeAndSet(digits);
        ASSERT_FALSE(HasFatalFailure());
        cancelPending(pending);
        EXPECT_FALSE(text.isEmpty()) << digits;
        EXPECT_TRUE(text.startsWith("Не верно установлен")) << text;
        EXPECT_TRUE(clockPayloads().isEmpty()) << digits;
        EXPECT_TRUE(clock->timeToSet().isEmpty());
    }
    EXPECT_LE(std::abs(simClock().secsTo(QDateTime::currentDateTime())), 3);
    EXPECT_LE(std::abs(before.secsTo(QDateTime::currentDateTime())), 60);
}

TEST_F(ClockCommands, AControllerThatDoesNotAnswerGetsNoClock) {
    startOnClockPage();
    ASSERT_FALSE(HasFatalFailure());
    simCommand("noreply id");
    sim.clearLog();
    QTest::mouseClick(ui.get<QPushButton>("Button3"), Qt::LeftButton);
    EXPECT_TRUE(clockPayloads().isEmpty());
    EXPECT_FALSE(window->isBusy());
    auto* action = window->page(0)->findChild<QLabel*>(QStringLiteral("ActionName"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), "Нет ответа от устройства");

    // The typed time stays remembered for another try.
    typeAndSet("150624083000");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(clockPayloads().isEmpty());
    EXPECT_EQ(clock->timeToSet(), "15.06.24 08:30:00");
}

// A clock command the controller does not answer says so on the clock page,
// in red, and keeps saying it through the monitoring that follows, until the
// next clock command.
TEST_F(ClockCommands, AFailedClockCommandStaysShownUntilTheNextOne) {
    startOnClockPage();
    ASSERT_FALSE(HasFatalFailure());
    simCommand("noreply clock");
    QTest::mouseClick(ui.get<QPushButton>("Button3"), Qt::LeftButton);
    EXPECT_FALSE(window->isBusy());
    QLabel* result = ui.get<QLabel>("LabelClockResult");
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isVisible());
    EXPECT_TRUE(result->text().contains("Нет ответа от устройства"))
        << result->text().toStdString();
    EXPECT_EQ(result->palette().color(QPalette::WindowText),
              statusColour(StatusColour::Error, result->palette()));
    // Monitoring goes on and fills the status bar; the mark stays.
    const QString field = controllerField();
    ASSERT_TRUE(waitFor([&] { return controllerField() != field; }));
    EXPECT_TRUE(result->text().contains("Нет ответа от устройства"))
        << result->text().toStdString();

    simCommand("clear");
    QTest::mouseClick(ui.get<QPushButton>("Button3"), Qt::LeftButton);
    EXPECT_EQ(result->text(), "Время установлено");
    EXPECT_NE(result->palette().color(QPalette::WindowText),
              statusColour(StatusColour::Error, result->palette()));
}
