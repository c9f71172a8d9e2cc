#include "link/run_transaction.h"

#include "link/transaction_thread.h"

#include <QEventLoop>
#include <QObject>

TransactionReport RunTransaction(const TransactionLine& line, const TransactionRequest& request,
                                 const StatusHandler& onStatus, const ProgressHandler& onProgress) {
    TransactionThread t(request.kind, request.area, request.buffer, request.size, 0, line.portName);
    if (!line.messages.isEmpty())
        t.setMessages(line.messages);
    if (line.channelFactory)
        t.setChannelFactory(line.channelFactory);
    // Queued to this thread like the status texts, so it arrives in order
    // within the wait below.
    QObject context;
    if (line.onPortOpened)
        QObject::connect(&t, &TransactionThread::portOpened, &context, line.onPortOpened,
                         Qt::QueuedConnection);
    RunAndWait(t, onStatus, onProgress, line.holdUserInput);
    return {t.outcome(), t.lastText(), t.lastColour(), t.comparedBytes()};
}

int RunAndWait(TransactionThread& transaction) {
    return RunAndWait(transaction, {}, {});
}

int RunAndWait(TransactionThread& transaction, const StatusHandler& onStatus,
               const ProgressHandler& onProgress, bool holdUserInput) {
    QEventLoop loop;
    // The loop lives on this thread, so these connections are queued: every
    // update is delivered here, before the queued `finished` that ends the loop.
    if (onStatus)
        QObject::connect(&transaction, &TransactionThread::statusChanged, &loop, onStatus,
                         Qt::QueuedConnection);
    if (onProgress)
        QObject::connect(&transaction, &TransactionThread::progressChanged, &loop, onProgress,
                         Qt::QueuedConnection);
    QObject::connect(&transaction, &QThread::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    transaction.start(QThread::NormalPriority);
    loop.exec(holdUserInput ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
    transaction.wait();
    return transaction.result();
}
