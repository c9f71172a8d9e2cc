#pragma once
// Running transactions. RunTransaction() is the one way the tool runs a
// single transaction: it makes the TransactionThread with the caller's line (port,
// texts, channel), starts it and waits for it without starving the caller's
// thread, and returns what happened. The wait is a local QEventLoop that
// excludes user input and quits on `finished`, so queued status texts and
// progress keep reaching the screen (or the monitoring thread's own handlers)
// while the exchange runs. Never wait for a transaction with QThread::wait()
// alone from a thread that receives its signals.
#include "link/link_outcome.h"
#include "link/serial_channel.h"
#include "link/transaction_kind.h"
#include "link/transaction_messages.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class TransactionThread;

using StatusHandler = std::function<void(const QString& text, StatusColour colour)>;
using ProgressHandler = std::function<void(int position, int maximum)>;

// What every transaction of a caller shares.
struct TransactionLine {
    QString portName;
    QStringList messages;                // the twenty status texts; empty = built-in
    SerialChannelFactory channelFactory; // empty = DefaultSerialChannelFactory()
    // Runs on the calling thread each time the port opens for a transaction
    // (the window shows the port name then); may be empty.
    std::function<void(const QString& portName)> onPortOpened;
    // The wait holds user input back until it ends (as a modal wait would),
    // unless the caller drops input itself while it is busy: then input is
    // let through to be dropped at once, rather than replayed afterwards.
    bool holdUserInput = true;
};

// One exchange: a block transfer of `size` bytes from address 0 of `area`
// (kinds 0..2), or a single request or command (kinds 3..11: for requests the
// reply carries `size` data bytes, for commands `size` is the payload length).
struct TransactionRequest {
    TransactionKind kind = TransactionKind::Identify;
    std::uint8_t* buffer = nullptr;
    int size = 0;
    FlashArea area = FlashArea::Invalid;
};

struct TransactionReport {
    LinkOutcome outcome = LinkOutcome::NotRun;
    QString text; // the last text, as a status label would show it
    StatusColour colour = StatusColour::Progress;
    // A compare that read the whole range: what the controller holds.
    QByteArray compared;

    bool ok() const { return outcome == LinkOutcome::Success; }
};

// Runs `request` on `line`, delivering its status texts and progress to these
// handlers (each may be empty) on the calling thread, in order, while it runs.
TransactionReport RunTransaction(const TransactionLine& line, const TransactionRequest& request,
                                 const StatusHandler& onStatus = {},
                                 const ProgressHandler& onProgress = {});

// Starts a transaction made by hand at normal priority and returns its result
// (0 success, 1 failure) once it has ended.
int RunAndWait(TransactionThread& transaction);
int RunAndWait(TransactionThread& transaction, const StatusHandler& onStatus,
               const ProgressHandler& onProgress = {}, bool holdUserInput = true);
