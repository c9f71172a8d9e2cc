#pragma once
// TransactionThread: one exchange with the controller on its own thread. It opens the
// port through a SerialChannel (made on this thread by the channel factory),
// switches the controller into frame mode, performs the exchange of its
// TransactionKind, reports status texts and block progress as signals, closes
// the port and ends with a LinkOutcome; its last text and colour follow from
// that outcome.
//
// Use: RunTransaction() (run_transaction.h) does it all. By hand: construct,
// optionally setMessages(), then RunAndWait(), which starts it and waits in a
// local event loop so the queued status signals reach the caller's thread
// while it runs (they are emitted on the transaction's thread; with receivers
// on the UI thread they arrive queued, in order).
//
// The caller's buffer must stay valid and untouched until the end. It is read
// when the run begins and written only at the end, and only on success: a failed
// read leaves it exactly as it was; CompareArea never writes it.
#include "link/link_outcome.h"
#include "link/serial_channel.h"
#include "link/transaction_kind.h"
#include "link/transaction_messages.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <cstdint>

class TransactionThread : public QThread {
    Q_OBJECT
public:
    // Block transfers (kinds 0, 1, 2): `size` bytes from address `start` of `area`.
    TransactionThread(TransactionKind kind, FlashArea area, std::uint8_t* buffer, int size,
                      std::uint32_t start, const QString& portName, QObject* parent = nullptr);
    // Kinds 3..11: area 0, start 0. For request kinds the reply carries `size`
    // data bytes; for command kinds `size` is the payload length (at most 295).
    TransactionThread(TransactionKind kind, std::uint8_t* buffer, int size, const QString& portName,
                      QObject* parent = nullptr);
    // Releasing a running transaction waits for its end first.
    ~TransactionThread() override;

    // Replaces the status texts (the twenty TransactionMessages; missing entries
    // keep their default). Call before starting.
    void setMessages(const QStringList& messages);
    // The channel to use; by default DefaultSerialChannelFactory(). Call before starting.
    void setChannelFactory(SerialChannelFactory factory);

    TransactionKind kind() const { return kind_; }
    const QString& portName() const { return portName_; }
    // What the run ended with; NotRun before its end.
    LinkOutcome outcome() const;
    // 1 from construction; 0 only after a successful run.
    int result() const;
    // The latest status text and its colour (what a status label would show).
    QString lastText() const;
    StatusColour lastColour() const;
    // A compare (kind 2) that read the whole range: the bytes the controller
    // holds, whether they matched or not; empty otherwise. The caller's buffer
    // is never written by a compare.
    QByteArray comparedBytes() const;

signals:
    void statusChanged(const QString& text, StatusColour colour);
    void progressChanged(int position, int maximum);
    // The port has opened for this transaction (the port's after-open event).
    void portOpened(const QString& portName);

protected:
    void run() override;

private:
    friend class TransactionRun;
    void show(const QString& text, StatusColour colour);
    void showProgressText(int index);
    // Records the outcome and shows its text.
    // `reason` (why the port did not open) follows the outcome's text.
    void end(LinkOutcome outcome, const PortOpenFailure& reason = {});

    const TransactionKind kind_;
    const FlashArea area_;
    std::uint8_t* const buffer_;
    const int size_;
    const std::uint32_t start_;
    const QString portName_;
    QStringList messages_;
    SerialChannelFactory factory_;

    mutable QMutex stateMutex_;
    LinkOutcome outcome_ = LinkOutcome::NotRun;
    QString lastText_;
    StatusColour lastColour_ = StatusColour::Progress;
    QByteArray compared_;
};
