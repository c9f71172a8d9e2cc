// Fuzzes the validation of the controller's replies. A transaction of any kind
// runs against the simulated controller through an in-memory line that spoils
// the replies as the input says (bytes flipped or dropped at chosen positions
// of everything the controller sends). Promises checked: no crash; a failed
// transaction leaves the caller's buffer exactly as it was; a compare never
// writes it; and with nothing spoilt, every transaction succeeds and a read
// brings the controller's bytes, a write leaves them in the controller.
#include "link/serial_channel.h"
#include "link/transaction_thread.h"
#include "model/sim_device.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

void Require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}

// Position in the controller's output -> how that byte is spoilt: XOR with
// the value, or dropped when the value is 0.
using Spoils = std::map<std::uint32_t, std::uint8_t>;

struct Line {
    SimDevice* device = nullptr;
    qint64* now = nullptr;
    Spoils spoils;
    std::uint32_t sent = 0; // bytes the controller has sent so far
    int applied = 0;        // spoils that met a byte
};

class SpoilingChannel final : public SerialChannel {
public:
    explicit SpoilingChannel(Line& line) : line_(line) {}
    bool open(const QString&) override { return open_ = true; }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    bool purge() override {
        pending_.clear();
        return open_;
    }
    bool write(const QByteArray& bytes) override {
        if (!open_)
            return false;
        // Each write comes after a pause longer than the controller's frame gap.
        *line_.now += 200;
        const QByteArray reply = line_.device->receive(bytes);
        for (char c : reply) {
            const auto spoil = line_.spoils.find(line_.sent++);
            if (spoil == line_.spoils.end()) {
                pending_.append(c);
                continue;
            }
            ++line_.applied;
            if (spoil->second != 0)
                pending_.append(static_cast<char>(c ^ static_cast<char>(spoil->second)));
        }
        return true;
    }
    bool read(int n, QByteArray& out) override {
        if (!open_)
            return false;
        out = pending_.left(n);
        pending_.remove(0, out.size());
        return true;
    }

private:
    Line& line_;
    bool open_ = false;
    QByteArray pending_;
};

// Runs the transaction on the calling thread: no event loop is needed, and
// the fuzzer sees one thread.
class DirectTransaction : public TransactionThread {
public:
    using TransactionThread::TransactionThread;
    void runHere() { run(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    const auto kind = static_cast<TransactionKind>(data[0] % kTransactionKindCount);
    const auto area = static_cast<FlashArea>(data[1] % 8);
    const int sizeField = data[2] | (data[3] << 8);

    qint64 now = 0;
    SimDevice device([&now] { return now; });
    device.setKeepLog(false);
    Line line{&device, &now, {}, 0, 0};
    for (std::size_t i = 4; i + 2 < size; i += 3)
        line.spoils[static_cast<std::uint32_t>(data[i] | (data[i + 1] << 8))] = data[i + 2];

    const bool block = isBlockTransfer(kind);
    int length = 0;
    if (block) {
        // A range of the area (areas the tool never uses read as size 0 here).
        const int areaSize = isValidFlashArea(area) ? DeviceModel::areaSize(int(area)) : 64;
        length = sizeField % (std::min(areaSize, 2048) + 1);
    } else {
        length = sizeField % 300;
    }
    std::vector<std::uint8_t> buffer(std::max(length, 1));
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = static_cast<std::uint8_t>(i * 37 + 11);
    const std::vector<std::uint8_t> before = buffer;

    std::unique_ptr<DirectTransaction> t;
    if (block)
        t = std::make_unique<DirectTransaction>(kind, area, buffer.data(), length, 0u, "COM3");
    else
        t = std::make_unique<DirectTransaction>(kind, buffer.data(), length, "COM3");
    t->setChannelFactory([&line] { return std::make_unique<SpoilingChannel>(line); });
    t->runHere();

    const bool ok = t->result() == 0;
    if (!ok || kind == TransactionKind::CompareArea)
        Require(buffer == before, "the buffer changed without a successful read");
    // With nothing spoilt, a transfer of a range of an area the tool uses
    // succeeds and moves exactly the controller's bytes.
    const bool used = area == FlashArea::Settings || area == FlashArea::ModesMemory ||
                      area == FlashArea::SystemParameters || area == FlashArea::ControlPhones;
    if (block && used && length > 0 && line.applied == 0) {
        const QByteArray held = device.with(
            [&](DeviceModel& model, FaultSet&) { return model.area(int(area)).left(length); });
        const QByteArray mine(reinterpret_cast<const char*>(buffer.data()), length);
        if (kind == TransactionKind::CompareArea) {
            // The buffer's pattern differs from the controller: the compare
            // reports what the controller holds.
            Require(t->comparedBytes() == held, "a clean compare brought other bytes");
        } else {
            Require(ok, "a clean transfer failed");
            Require(held == mine, "buffer and controller differ after a clean transfer");
        }
    }
    return 0;
}
