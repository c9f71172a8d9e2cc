/*
 * Runs one exchange with the controller on a worker thread. run() checks the size and buffer,
 * copies the caller's bytes, makes and opens a channel through the factory, and then a
 * TransactionRun does the mode switch and one of four exchanges picked by the kind's Exchange
 * value. Each exchange routine returns Success to go on or the outcome to end with. end() stores
 * the outcome, text and colour under stateMutex_ and emits statusChanged, while the getters read
 * the same fields under that mutex from other threads. The caller's buffer is written once, at the
 * end, and only on success.
 */
#include "link/transaction_thread.h"

#include "link/frame.h"

#include <QMutexLocker>
#include <algorithm>
#include <cstring>

namespace {
// A short or empty reply makes attempts() send the same request again, up to this count; a port
// failure ends at once.
constexpr int kAttempts = 3;
// Kinds that are not block transfers carry size_ bytes in one frame, so run() refuses any larger
// size before opening the port.
constexpr int kFrameDataLimit = frame::kMaxCommandPayload;
using O = LinkOutcome;
} // namespace

// One run of a transaction: the exchange routines over an open channel. Each
// returns Success to go on, or the outcome the transaction ends with.
class TransactionRun {
public:
    // Holds references only; run() builds it on its stack after the channel, so both outlive it.
    TransactionRun(TransactionThread& t, SerialChannel& channel) : t_(t), ch_(channel) {}

    // Purges first so that stale input cannot be taken as the reply to a later request. The
    // controller's answer to the switch is not read here: each exchange routine drops it first
    // through discardModeAnswer().
    O modeSwitch() {
        if (!ch_.purge() || !ch_.write(frame::modeSwitchLine()))
            return O::PortError;
        return O::Success;
    }

    O requestReply(std::uint8_t command, QByteArray& data, int n);
    O sendCommand(std::uint8_t command, const QByteArray& payload);
    O writeArea(FlashArea area, std::uint32_t start, const QByteArray& data);
    O readArea(FlashArea area, std::uint32_t start, QByteArray& dest);

private:
    // The controller's answer to the mode switch: read and dropped, whatever it is.
    O discardModeAnswer() {
        // One byte, with a read limit of 100 + 3·1 = 103 ms. A time-out still returns Success, so
        // a silent controller is caught by the reply checks that follow, not here.
        QByteArray dropped;
        return ch_.read(1, dropped) ? O::Success : O::PortError;
    }
    // Up to three attempts of purge, write, read `expected` bytes; stops at a
    // complete reply. Fails only on a port failure.
    O attempts(const QByteArray& request, int expected, QByteArray& reply) {
        // read() clears reply each time, so the last attempt's bytes are what callers check. For
        // example, with expected = 10, a 4-byte reply and then a 10-byte one stops after two
        // attempts. Three short replies still return Success, and the caller turns the short reply
        // into NoReply or IncompleteReply.
        for (int i = 0; i < kAttempts; ++i) {
            if (!ch_.purge() || !ch_.write(request) || !ch_.read(expected, reply))
                return O::PortError;
            if (reply.size() == expected)
                break;
        }
        return O::Success;
    }
    // Emitted on the worker thread, so receivers on the caller's thread get it queued.
    void progress(int position, int maximum) { emit t_.progressChanged(position, maximum); }

    TransactionThread& t_;
    SerialChannel& ch_;
};

// Sends a frame with no payload and expects n data bytes plus frame::kOverhead. The checks run in
// order: empty, then length, then checksum, then start byte and echoed command.
O TransactionRun::requestReply(std::uint8_t command, QByteArray& data, int n) {
    if (const O o = discardModeAnswer(); o != O::Success)
        return o;
    const QByteArray request = frame::build(command, {});
    QByteArray reply;
    if (const O o = attempts(request, n + frame::kOverhead, reply); o != O::Success)
        return o;
    if (reply.isEmpty())
        return O::NoReply;
    if (reply.size() != n + frame::kOverhead)
        return O::IncompleteReply;
    if (!frame::checksumMatches(reply))
        return O::BadCheckByte;
    if (static_cast<std::uint8_t>(reply[0]) != frame::kStart ||
        static_cast<std::uint8_t>(reply[1]) != command)
        return O::BadReply;
    // With n = 4, the reply is 4 + kOverhead bytes and data gets the 4 bytes that start at
    // kHeaderSize.
    data = reply.mid(frame::kHeaderSize, n);
    return O::Success;
}

// The reply is an acknowledgement of kAckSize bytes whose byte 4 is the status.
O TransactionRun::sendCommand(std::uint8_t command, const QByteArray& payload) {
    if (const O o = discardModeAnswer(); o != O::Success)
        return o;
    const QByteArray request = frame::build(command, payload);
    QByteArray reply;
    if (const O o = attempts(request, frame::kAckSize, reply); o != O::Success)
        return o;
    if (reply.isEmpty())
        return O::NoReply;
    if (reply.size() != frame::kAckSize)
        return O::IncompleteReply;
    if (!frame::checksumMatches(reply))
        return O::BadCheckByte;
    const auto status = static_cast<std::uint8_t>(reply[4]);
    const bool headerOk = static_cast<std::uint8_t>(reply[0]) == frame::kStart &&
                          static_cast<std::uint8_t>(reply[1]) == command;
    // Status 1 or 2 is reported even when the header does not match; any other status, or a bad
    // header with status 0, gives BadReply.
    if (headerOk && status == 0)
        return O::Success;
    if (status == 1)
        return O::FlashError;
    if (status == 2)
        return O::PasswordRequired;
    return O::BadReply;
}

namespace {
// Bytes 0, 1, address and count of a block reply equal those of the request.
bool blockHeaderMatches(const QByteArray& reply, std::uint8_t command, std::uint32_t address,
                        int count) {
    return static_cast<std::uint8_t>(reply[0]) == frame::kStart &&
           static_cast<std::uint8_t>(reply[1]) == command && frame::u32At(reply, 4) == address &&
           frame::u16At(reply, 8) == count;
}
} // namespace

// Splits data into blocks of at most kMaxBlock bytes. Each block must be echoed by a reply of
// kBlockRequestSize bytes with the same command, address and count, and with status 0 at byte 10.
O TransactionRun::writeArea(FlashArea area, std::uint32_t start, const QByteArray& data) {
    const int size = static_cast<int>(data.size());
    progress(0, size);
    if (const O o = discardModeAnswer(); o != O::Success)
        return o;
    const auto command = flashWriteCommand(area);
    if (!command)
        return O::InvalidArea;
    for (int done = 0; done < size;) {
        // With size = 2·kMaxBlock + 5 there are three blocks, at start, start + kMaxBlock and
        // start + 2·kMaxBlock, and the last one holds 5 bytes.
        const int k = std::min(size - done, frame::kMaxBlock);
        const std::uint32_t address = start + static_cast<std::uint32_t>(done);
        const QByteArray request = frame::blockWriteRequest(*command, address, data.mid(done, k));
        QByteArray reply;
        if (const O o = attempts(request, frame::kBlockRequestSize, reply); o != O::Success)
            return o;
        if (reply.isEmpty())
            return O::NoReply;
        if (reply.size() != frame::kBlockRequestSize)
            return O::IncompleteReply;
        if (!frame::checksumMatches(reply))
            return O::BadCheckByte;
        const auto status = static_cast<std::uint8_t>(reply[10]);
        // Status 1 maps to FlashError even when the header does not match.
        if (!blockHeaderMatches(reply, *command, address, k) || status != 0)
            return status == 1 ? O::FlashError : O::BadReply;
        done += k;
        // The position counts only the bytes the controller has acknowledged.
        progress(done, size);
    }
    return O::Success;
}

// dest.size() sets how many bytes are read; dest is filled in place, block by block, in the same
// way as writeArea.
O TransactionRun::readArea(FlashArea area, std::uint32_t start, QByteArray& dest) {
    const int size = static_cast<int>(dest.size());
    progress(0, size);
    if (const O o = discardModeAnswer(); o != O::Success)
        return o;
    const auto command = flashReadCommand(area);
    if (!command)
        return O::InvalidArea;
    for (int done = 0; done < size;) {
        const int k = std::min(size - done, frame::kMaxBlock);
        const std::uint32_t address = start + static_cast<std::uint32_t>(done);
        const QByteArray request =
            frame::blockReadRequest(*command, address, static_cast<std::uint16_t>(k));
        QByteArray reply;
        if (const O o = attempts(request, k + frame::kBlockOverhead, reply); o != O::Success)
            return o;
        // An empty reply lands here as well, so a block read never reports NoReply.
        if (reply.size() != k + frame::kBlockOverhead)
            return O::ShortBlock;
        if (!frame::checksumMatches(reply))
            return O::BadCheckByte;
        if (!blockHeaderMatches(reply, *command, address, k))
            return O::BadReply;
        // The data follows the ten header bytes whose address and count were just checked.
        std::memcpy(dest.data() + done, reply.constData() + 10, static_cast<std::size_t>(k));
        done += k;
        progress(done, size);
    }
    return O::Success;
}

// The factory is captured now, so a default installed after construction does not reach this
// transaction.
TransactionThread::TransactionThread(TransactionKind kind, FlashArea area, std::uint8_t* buffer,
                                     int size, std::uint32_t start, const QString& portName,
                                     QObject* parent)
    : QThread(parent), kind_(kind), area_(area), buffer_(buffer), size_(size), start_(start),
      portName_(portName), messages_(DefaultTransactionMessages()),
      factory_(DefaultSerialChannelFactory()) {}

TransactionThread::TransactionThread(TransactionKind kind, std::uint8_t* buffer, int size,
                                     const QString& portName, QObject* parent)
    : TransactionThread(kind, FlashArea::Invalid, buffer, size, 0, portName, parent) {}

// Blocks until run() returns, so the members it uses are not destroyed under it.
TransactionThread::~TransactionThread() {
    wait();
}

// Entries beyond the twentieth are ignored, and missing ones keep their default: with three
// entries, only indices 0 to 2 change.
void TransactionThread::setMessages(const QStringList& messages) {
    QStringList table = DefaultTransactionMessages();
    for (int i = 0; i < table.size() && i < messages.size(); ++i)
        table[i] = messages[i];
    messages_ = table;
}

void TransactionThread::setChannelFactory(SerialChannelFactory factory) {
    // An empty factory falls back to the default that is current at this call.
    factory_ = factory ? std::move(factory) : DefaultSerialChannelFactory();
}

LinkOutcome TransactionThread::outcome() const {
    QMutexLocker lock(&stateMutex_);
    return outcome_;
}

// NotRun counts as failure, so the result is 1 until a successful run has ended.
int TransactionThread::result() const {
    return outcome() == LinkOutcome::Success ? 0 : 1;
}

QString TransactionThread::lastText() const {
    QMutexLocker lock(&stateMutex_);
    return lastText_;
}

StatusColour TransactionThread::lastColour() const {
    QMutexLocker lock(&stateMutex_);
    return lastColour_;
}

QByteArray TransactionThread::comparedBytes() const {
    QMutexLocker lock(&stateMutex_);
    return compared_;
}

// The signal is emitted after the lock is released, so a directly connected receiver that calls
// lastText() cannot block on the non-recursive mutex.
void TransactionThread::show(const QString& text, StatusColour colour) {
    {
        QMutexLocker lock(&stateMutex_);
        lastText_ = text;
        lastColour_ = colour;
    }
    emit statusChanged(text, colour);
}

void TransactionThread::showProgressText(int index) {
    // value() gives an empty text for an index outside the table.
    show(messages_.value(index), StatusColour::Progress);
}

void TransactionThread::end(LinkOutcome outcome, const PortOpenFailure& reason) {
    // The open-failure reason is combined with the outcome's text; the default, empty reason is
    // passed for every outcome other than CannotOpen.
    const QString text =
        WithPortOpenReason(LinkOutcomeText(outcome, kind_, messages_, portName_), reason);
    const StatusColour colour = LinkOutcomeColour(outcome);
    {
        QMutexLocker lock(&stateMutex_);
        outcome_ = outcome;
        lastText_ = text;
        lastColour_ = colour;
    }
    emit statusChanged(text, colour);
}

void TransactionThread::run() {
    {
        QMutexLocker lock(&stateMutex_);
        // Reset so that a second start reads NotRun while it runs.
        outcome_ = LinkOutcome::NotRun;
    }
    const TransactionKindInfo& info = kindInfo(kind_);
    const bool block = isBlockTransfer(kind_);
    // A size the frames cannot carry, or no buffer behind it, is refused before
    // anything is sent: the frame buffer of a command holds at most 295 bytes.
    const bool sizeOk =
        size_ >= 0 && (size_ == 0 || buffer_ != nullptr) && (block || size_ <= kFrameDataLimit);
    // An impossible size ends the run before any channel is made. For example, a command with
    // size_ = kFrameDataLimit + 1, or size_ 3 with a null buffer; size 0 with no buffer is
    // accepted.
    if (!sizeOk) {
        end(O::BadReply);
        return;
    }
    // The caller's bytes as they are when the run begins.
    const QByteArray callerBytes(reinterpret_cast<const char*>(buffer_), size_);

    // A factory that gives no channel is reported like a port that would not open.
    std::unique_ptr<SerialChannel> channel = factory_ ? factory_() : nullptr;
    if (!channel || !channel->open(portName_) || !channel->isOpen()) {
        end(O::CannotOpen, channel ? channel->openFailure() : PortOpenFailure{});
        return;
    }
    // Emitted before any frame is sent.
    emit portOpened(portName_);
    TransactionRun run(*this, *channel);
    // Block kinds show both texts back to back before the mode switch; other kinds show
    // Identifying only after the switch succeeds.
    if (block) {
        showProgressText(TransactionText::Identifying);
        showProgressText(kind_ == TransactionKind::WriteVerify ? TransactionText::Writing
                                                               : TransactionText::Reading);
    }
    O outcome = run.modeSwitch();
    if (outcome == O::Success && !block)
        showProgressText(TransactionText::Identifying);

    // Stays empty unless a read or request succeeds; it is the only source for the final copy.
    QByteArray received;
    if (outcome == O::Success) {
        switch (info.exchange) {
        case Exchange::ReadArea: {
            // Reading into scratch rather than the buffer leaves the caller's bytes unchanged when
            // a block fails partway.
            QByteArray scratch(size_, '\0');
            outcome = run.readArea(area_, start_, scratch);
            if (outcome == O::Success && kind_ == TransactionKind::CompareArea) {
                {
                    QMutexLocker lock(&stateMutex_);
                    // Stored for any complete read, whether it matched or not.
                    compared_ = scratch;
                }
                if (scratch != callerBytes)
                    outcome = O::DataDiffer;
            } else if (outcome == O::Success && kind_ == TransactionKind::ReadArea)
                received = scratch;
            break;
        }
        case Exchange::WriteArea: {
            // The range is written and then read back; any difference ends as VerifyMismatch.
            outcome = run.writeArea(area_, start_, callerBytes);
            if (outcome == O::Success) {
                showProgressText(TransactionText::Reading);
                QByteArray scratch(size_, '\0');
                outcome = run.readArea(area_, start_, scratch);
                if (outcome == O::Success && scratch != callerBytes)
                    outcome = O::VerifyMismatch;
            }
            break;
        }
        case Exchange::RequestReply:
            // With size_ 0 the data is empty and nothing is copied at the end.
            outcome = run.requestReply(info.command, received, size_);
            break;
        case Exchange::SendCommand:
            // The caller's size_ bytes form the command's payload.
            outcome = run.sendCommand(info.command, callerBytes);
            break;
        }
    }
    // On success received holds exactly size_ bytes, so the copy fits the caller's buffer.
    if (outcome == O::Success && !received.isEmpty())
        std::memcpy(buffer_, received.constData(), static_cast<std::size_t>(received.size()));
    // The final text is recorded and emitted before the port closes.
    end(outcome);
    channel->close();
}
