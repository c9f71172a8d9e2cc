#include "monitor/monitoring_thread.h"

#include "link/identification.h"
#include "link/run_transaction.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace {

// The monitoring's identification: the labels are shown through the view,
// the transaction's own texts stay in the hidden status label (not shown),
// refusals go to the root page's status line in red.
class MonitorIdentificationSink : public IdentificationSink {
public:
    using Post = std::function<void(std::function<void(MonitorView&)>)>;
    explicit MonitorIdentificationSink(Post post) : post_(std::move(post)) {}

    void showStatus(const QString&, StatusColour) override {}
    void showIdentification(const DeviceIdentity& identity) override {
        post_([identity](MonitorView& v) { v.showIdentification(identity); });
    }
    void showRefusal(IdentifyOutcome, const QString& text, StatusColour colour) override {
        post_([text, colour](MonitorView& v) { v.showAction(text, colour); });
    }

private:
    Post post_;
};

} // namespace

MonitoringThread::MonitoringThread(const QString& portName, const QStringList& gsmTexts,
                                   MonitorView& view, std::function<int()> currentPage,
                                   QObject* parent)
    : QThread(parent), gsmTexts_(gsmTexts), portName_(portName), view_(view),
      currentPage_(std::move(currentPage)) {}

MonitoringThread::~MonitoringThread() {
    if (isRunning())
        StopMonitorThread(*this);
    wait();
}

template <typename F> void MonitoringThread::post(F f) {
    MonitorView* view = &view_;
    inbox_.post([view, f = std::move(f)] { f(*view); });
}

template <typename R, typename F> R MonitoringThread::ask(F f) {
    R result{};
    MonitorView* view = &view_;
    inbox_.invokeAndWait([view, &result, &f] { result = f(*view); });
    return result;
}

bool MonitoringThread::pause() {
    const QDeadlineTimer until(kPauseMs);
    while (!until.hasExpired()) {
        if (isInterruptionRequested())
            return false;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(10, until.remainingTime())));
    }
    return !isInterruptionRequested();
}

void MonitoringThread::run() {
    while (!isInterruptionRequested()) {
        if (!pause())
            break;
        try {
            cycle();
        } catch (...) {
            // Whatever went wrong, the polling goes on.
            post([text = QLatin1Char(' ') + portName_ + tr(" не найден.")](MonitorView& v) {
                v.setStatusPanel(3, text);
            });
        }
        cycles_.fetch_add(1);
    }
}

void MonitoringThread::cycle() {
    page_ = currentPage_ ? currentPage_() : -1;

    MonitorIdentificationSink sink([this](std::function<void(MonitorView&)> f) { post(f); });
    IdentifyOptions options;
    options.messages = messages_;
    options.refusalInRed = true;
    options.channelFactory = factory_;
    const IdentifyResult r = IdentifyAndCheck(portName_, sink, options);
    const QString text = r.transactionText;

    if (r.outcome == IdentifyOutcome::NoIdentification) {
        // The placeholder is already shown through the sink.
        post([text, p = page_](MonitorView& v) {
            v.setStatusPanel(3, text);
            v.setStatusPanel(1, QStringLiteral("NC"));
            v.showAction(QString(), StatusColour::Progress);
            v.setIdentified(false);
            // An input's reading is valid only while the monitoring delivers
            // it: without a controller there is none, and the last value shown
            // must not be calibrated on.
            if (p >= 21 && p <= 36)
                v.showInputReading(p, 0, false);
        });
        identified_.store(false);
        setPriority(QThread::IdlePriority);
        return;
    }
    post([text, port = portName_](MonitorView& v) {
        v.setStatusPanel(3, text);
        v.setStatusPanel(1, port);
        v.setIdentified(true);
    });
    identified_.store(true);
    setPriority(QThread::NormalPriority);
    // An unsupported device or version: its red text is shown, and no input
    // reading is read.
    if (!r.supported()) {
        if (page_ >= 21 && page_ <= 36)
            post([p = page_](MonitorView& v) { v.showInputReading(p, 0, false); });
        return;
    }
    pageStep();
}

void MonitoringThread::pageStep() {
    if (page_ == 0)
        rootStep();
    else if (page_ == 14)
        clockStep();
    else if (page_ == 15)
        powerStep();
    else if (page_ >= 16 && page_ <= 19)
        perimeterStep();
    else if (page_ >= 21 && page_ <= 36)
        inputStep(page_ - 20);
}

TransactionReport MonitoringThread::transact(TransactionKind kind, QByteArray& buffer) {
    // The window's texts as handed over, and no handlers: only the last text
    // counts, and the wait is RunTransaction's own local loop. Panel 1
    // follows the identification of each cycle, not the port's opening.
    return RunTransaction(
        {portName_, messages_, factory_, {}, true},
        {kind, reinterpret_cast<std::uint8_t*>(buffer.data()), static_cast<int>(buffer.size())});
}

void MonitoringThread::rootStep() {
    QByteArray buffer(kStatusBlockSize, '\0');
    const TransactionReport read = transact(TransactionKind::ReadStatus, buffer);
    if (read.ok()) {
        post([p = page_, block = StatusBlock::fromBytes(buffer),
              texts = gsmTexts_](MonitorView& v) { v.showRootStatus(p, block, texts); });
        return;
    }
    post([p = page_, text = read.text](MonitorView& v) {
        v.setStatusPanel(3, text);
        v.showRootStatusFailed(p);
    });
}

void MonitoringThread::clockStep() {
    post([p = page_, now = QDateTime::currentDateTime()](MonitorView& v) { v.showPcTime(p, now); });
    if (ask<bool>([](MonitorView& v) { return v.editingControllerTime(); }))
        return;
    QByteArray buffer(kStatusBlockSize, '\0');
    const TransactionReport read = transact(TransactionKind::ReadStatus, buffer);
    if (read.ok()) {
        post([p = page_, clock = StatusBlock::fromBytes(buffer).clock()](MonitorView& v) {
            v.showControllerTime(p, clock);
        });
        return;
    }
    post([text = read.text](MonitorView& v) { v.setStatusPanel(3, text); });
}

void MonitoringThread::powerStep() {
    QByteArray buffer(kStatusBlockSize, '\0');
    const TransactionReport read = transact(TransactionKind::ReadStatus, buffer);
    if (read.ok()) {
        post([p = page_, block = StatusBlock::fromBytes(buffer)](MonitorView& v) {
            v.showPower(p, block);
        });
        return;
    }
    post([p = page_, text = read.text](MonitorView& v) {
        v.showPowerFailed(p);
        v.setStatusPanel(3, text);
    });
}

void MonitoringThread::perimeterStep() {
    QByteArray password = ask<QByteArray>([](MonitorView& v) { return v.passwordPayload(); });
    password.resize(9, '\0');
    password[8] = '\0';
    const TransactionReport login = transact(TransactionKind::Password, password);
    post([p = page_](MonitorView& v) { v.resetKeyIndicator(p); });
    if (!login.ok()) {
        post([p = page_](MonitorView& v) { v.showKeyPasswordRefused(p); });
        return;
    }
    QByteArray buffer(kKeyCodeBlockSize, '\0');
    const TransactionReport read = transact(TransactionKind::ReadKeyCode, buffer);
    if (!read.ok()) {
        post([text = read.text](MonitorView& v) { v.setStatusPanel(3, text); });
        return;
    }
    const KeyCodeBlock key = KeyCodeBlock::fromBytes(buffer);
    if (key.keyPresent())
        post([p = page_, code = key.code()](MonitorView& v) { v.showCapturedKey(p, code); });
    else
        post([p = page_](MonitorView& v) { v.resetKeyIndicator(p); });
}

void MonitoringThread::inputStep(int input) {
    QByteArray buffer(kStatusBlockSize, '\0');
    const TransactionReport read = transact(TransactionKind::ReadStatus, buffer);
    const bool ok = read.ok();
    const StatusBlock block = StatusBlock::fromBytes(buffer);
    if (ok && block.inputValuesValid()) {
        post([p = page_, value = block.inputValue(input)](MonitorView& v) {
            v.showInputReading(p, value, true);
        });
        return;
    }
    post([p = page_, ok, text = read.text](MonitorView& v) {
        v.showInputReading(p, 0, false);
        if (!ok)
            v.setStatusPanel(3, text);
    });
}

void StopMonitorThread(MonitoringThread& thread) {
    thread.requestInterruption();
    if (!thread.isFinished() && thread.isRunning()) {
        QEventLoop loop;
        QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit,
                         Qt::QueuedConnection);
        // Also looks now and then, in case `finished` was emitted just before
        // the connection was made.
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, &loop, [&] {
            if (thread.isFinished())
                loop.quit();
        });
        look.start(20);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        // While the application quits, local loops return at once: serve the
        // thread's questions by hand until it has ended.
        while (!thread.isFinished()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
            thread.wait(QDeadlineTimer(10));
        }
    }
    thread.wait();
    // Updates the thread handed over before it ended are shown before anything
    // else uses the display.
    thread.inbox_.drain();
}
