#pragma once
// MonitoringThread: the live-status polling thread. Every cycle it pauses
// 100 ms, identifies the controller and, depending on the page the user is
// looking at, reads the status block, the key code or nothing more. What it
// finds it hands to a MonitorView on the UI thread, queued and in order, each
// reading marked with the page it was taken for; it never touches a widget.
// What it needs of the window (editing flag, password) it asks the view for on
// the UI thread and gets a copy back; the page on screen it reads through
// `currentPage`, an atomic value of the window.
//
// Stopping: requestInterruption(), then wait for `finished` without blocking
// the UI thread's event loop (StopMonitorThread does both): the thread may be
// waiting for the UI thread to answer a question.
#include "link/run_transaction.h"
#include "link/serial_channel.h"
#include "monitor/monitor_view.h"
#include "monitor/ui_inbox.h"

#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <functional>

class MonitoringThread : public QThread {
    Q_OBJECT
public:
    // Create it on the UI thread, where `view` lives; `currentPage` returns the
    // PageIndex on screen (safe from any thread). `gsmTexts` are the GSM state
    // texts in use: the window's table, as the language file left it.
    MonitoringThread(const QString& portName, const QStringList& gsmTexts, MonitorView& view,
                     std::function<int()> currentPage, QObject* parent = nullptr);
    ~MonitoringThread() override;

    // The status texts of its transactions, a copy of the window's table
    // made before the start; empty = built-in.
    void setMessages(const QStringList& messages) { messages_ = messages; }
    // The channel of every transaction; empty = the default. Before start.
    void setChannelFactory(SerialChannelFactory factory) { factory_ = std::move(factory); }

    // True after a successful identification, false after a failed one and
    // before the first.
    bool isIdentified() const { return identified_.load(); }
    // Cycles completed so far.
    int cycles() const { return cycles_.load(); }

    static constexpr int kPauseMs = 100;

protected:
    void run() override;

private:
    void cycle();
    void pageStep();
    void rootStep();
    void clockStep();
    void powerStep();
    void perimeterStep();
    void inputStep(int input);
    // Runs one transaction of kind 3..11 on this thread with the built-in
    // texts: `buffer` is the request's payload or receives the reply.
    TransactionReport transact(TransactionKind kind, QByteArray& buffer);
    bool pause();

    template <typename F> void post(F f);
    template <typename R, typename F> R ask(F f);

    // The PageIndex the cycle under way was started for.
    int page_ = -1;
    std::atomic<bool> identified_{false};
    const QStringList gsmTexts_;

    const QString portName_;
    MonitorView& view_;
    UiInbox inbox_; // on the UI thread
    std::function<int()> currentPage_;
    QStringList messages_;
    SerialChannelFactory factory_;
    std::atomic<int> cycles_{0};

    friend void StopMonitorThread(MonitoringThread& thread);
};

// Asks `thread` to end and waits for its `finished` in a local event loop
// that serves everything but user input, so the thread's queued updates and
// questions reach the UI thread meanwhile. Returns when the thread has ended
// and its updates have been delivered.
void StopMonitorThread(MonitoringThread& thread);
