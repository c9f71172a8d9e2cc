#pragma once
// MonitoringControl: the window's live monitoring. What the monitoring
// thread finds is shown by a MonitorDisplay (the root page, the status bar,
// the live page on screen); at most one thread runs, and stopping it is
// request-then-wait without blocking the UI thread.
#include "monitor/monitor_display.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class MainStatusPage;
class MonitoringThread;

class MonitoringControl : public QObject {
public:
    struct Source {
        // The port each new thread opens.
        std::function<QString()> portName;
        // The PageIndex as published for the thread (read on its thread).
        std::function<int()> publishedPageIndex;
        // The GSM state texts and the twenty status texts; a thread keeps
        // copies made when it starts.
        std::function<QStringList()> gsmStateTexts;
        std::function<QStringList()> transactionMessages;
    };

    // `statusPage` may be null (a window whose panels a test substitutes).
    MonitoringControl(MainStatusPage* statusPage, MonitorWindowHooks hooks, Source source,
                      QObject* parent = nullptr);
    ~MonitoringControl() override;

    // Starts a thread unless one runs.
    void start();
    // Asks the running thread to end and waits for it (no-op when none runs).
    void stop();
    // Monitoring cycles the running thread has completed; -1 while none runs.
    int cycles() const;

private:
    MonitorDisplay* display_; // child
    Source source_;
    std::unique_ptr<MonitoringThread> thread_;
};
