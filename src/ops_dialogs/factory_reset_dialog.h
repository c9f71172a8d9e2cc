#pragma once
// FactoryResetDialog: the countdown before the factory configuration is written
// to a controller whose password is not known. The controller must stay
// connected, and monitoring must keep identifying it, for the whole countdown
// (1800 seconds); the dialog closes as soon as monitoring loses it, or when
// the user cancels. completed() tells whether the countdown ran out.
#include <QDialog>

class QLabel;
class QProgressBar;
class QTimer;

class FactoryResetDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kCountdownSeconds = 1800;
    // The length of the countdown: kCountdownSeconds, or for tests the whole
    // number of seconds in RZN460_COUNTDOWN_SECONDS (a test of what happens
    // during or after the countdown cannot wait half an hour).
    static int countdownSeconds();

    explicit FactoryResetDialog(QWidget* parent = nullptr);

    // True only when the countdown ran out.
    bool completed() const { return completed_; }
    // Whether a monitoring thread runs; without one nothing is watched.
    void setMonitoringRunning(bool running) { monitoringRunning_ = running; }
    // Shows the dialog and returns once it has closed: completed().
    // It blocks no other window the way a modal dialog does: a blocked
    // window never hears its close button (Qt drops the window system's close
    // request for it), and the window the countdown runs for must, to give
    // the countdown up and close. That window drops its own user input while
    // the countdown keeps it busy.
    bool run();

public slots:
    // Each identification the monitoring makes: true when the controller answered.
    void controllerIdentified(bool identified) { identified_ = identified; }
    // One second of the countdown (the dialog's timer ticks it): ends it
    // uncompleted when the controller is not watched and answering, counts
    // a second down, or completes it at zero.
    void tick();

private:
    void showSeconds();

    QProgressBar* bar_;    // full at the start, empty at the end
    QLabel* secondsLabel_; // the seconds left
    QTimer* ticker_;

    bool completed_ = false;
    bool monitoringRunning_ = true;
    // A new monitoring thread has identified nothing yet.
    bool identified_ = false;
};
