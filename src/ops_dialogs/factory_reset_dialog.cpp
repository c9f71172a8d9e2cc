/*
 * Shows a fixed-size warning dialog that counts seconds down on a progress bar and a label. A
 * one-second timer drives `tick()`, which closes the dialog in one of two ways. It accepts the
 * dialog, after setting `completed_`, when the count reaches zero. It rejects it when monitoring
 * runs but the controller is not identified. Cancel also rejects it. `run()` shows the dialog
 * without modality and spins a local event loop until `finished`, then reports `completed_`.
 */
#include "ops_dialogs/factory_reset_dialog.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

FactoryResetDialog::FactoryResetDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormClearConfig"));
    setWindowTitle(tr("Сброс конфигурации"));
    // A fixed dialog frame without the close, minimise and maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    auto* warning = new QLabel(this);
    warning->setObjectName(QStringLiteral("Label1"));
    warning->setWordWrap(true);
    warning->setText(
        tr("Через указанное время будет произведен сброс параметров конфигурации к заводским, "
           "пароль защиты конфигурации будет сброшен. Не отключайте контроллер от PC, связь не "
           "должна прерываться, иначе процедуру сброса придется повторить сначала."));

    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar1"));
    bar_->setTextVisible(false);
    bar_->setMinimum(0);
    // The bar starts full and empties as the seconds pass.
    bar_->setMaximum(countdownSeconds());
    bar_->setValue(countdownSeconds());
    // The maximum is reset to the value actually set, so the bar starts exactly full even if the
    // two `countdownSeconds()` calls return different numbers.
    bar_->setMaximum(bar_->value());

    secondsLabel_ = new QLabel(this);
    secondsLabel_->setObjectName(QStringLiteral("LabelCountDoenSec"));
    secondsLabel_->setAlignment(Qt::AlignCenter);
    // This must come after `bar_` exists, since the label text is read from the bar's value.
    showSeconds();

    auto* cancel = new QPushButton(tr("Отмена"), this);
    cancel->setObjectName(QStringLiteral("Button1"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(warning);
    layout->addWidget(bar_);
    layout->addWidget(secondsLabel_);
    layout->addLayout(buttons);
    setFixedWidth(420);
    // The layout's size hint gives the height only once the width is fixed and every widget is in
    // place.
    setFixedHeight(sizeHint().height());

    // Without a primary screen the position is left to the window system.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    ticker_ = new QTimer(this);
    ticker_->setObjectName(QStringLiteral("Timer1"));
    ticker_->setInterval(1000);
    connect(ticker_, &QTimer::timeout, this, &FactoryResetDialog::tick);
    // The countdown starts here at construction, not in `run()`.
    ticker_->start();
}

bool FactoryResetDialog::run() {
    QEventLoop loop;
    // `accept()`, `reject()` and `done()` all emit `finished`, which ends the loop below.
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    loop.exec(QEventLoop::DialogExec);
    return completed_;
}

int FactoryResetDialog::countdownSeconds() {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("RZN460_COUNTDOWN_SECONDS", &ok);
    // An unset, non-numeric, zero or negative value falls back: "abc" gives ok false and so 1800.
    return ok && seconds > 0 ? seconds : kCountdownSeconds;
}

void FactoryResetDialog::showSeconds() {
    secondsLabel_->setText(QString::number(bar_->value()) + tr(" Сек."));
}

void FactoryResetDialog::tick() {
    // The controller must be watched and answering for the whole countdown.
    if (monitoringRunning_ && !identified_) {
        ticker_->stop();
        // `completed_` stays false. `identified_` starts false and `monitoringRunning_` starts
        // true, so the first tick already rejects unless an identification arrived before it.
        reject();
        return;
    }
    // With a count of 3, the ticks go 3→2, 2→1 and 1→0, and the fourth tick completes: N+1 ticks
    // in all.
    if (bar_->value() > 0) {
        bar_->setValue(bar_->value() - 1);
        showSeconds();
        return;
    }
    // The timer is stopped first so that no further tick can reach a closed dialog.
    ticker_->stop();
    completed_ = true;
    accept();
}
