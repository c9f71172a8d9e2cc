/*
 * Implements the simulated controller's memory areas, live state and command handling, with
 * answer() as the single entry point. Block read and write commands are routed by area to
 * blockRead and blockWrite; every other command is routed by its code, and nullopt means no reply
 * at all. The administrative password stored in area 1 takes effect only through activateSettings,
 * which runs at construction, in setPassword and on apply and restart, and which also ends the
 * login each time. Timed effects (pulses, the arming delay, the key, the restart) are stored as
 * end times and compared with whatever nowMs the caller passes in.
 */
#include "model/device_model.h"

#include "config/cp1251.h"
#include "config/defaults.h"
#include "config/image_layout.h"
#include "link/frame.h"
#include "link/transaction_kind.h"

#include <algorithm>
#include <cstring>

namespace {

// Command codes the controller knows besides the block transfers.
enum Command : std::uint8_t {
    kIdentify = 5,
    kStatus = 12,
    kSetClock = 13,
    kKeyCode = 14,
    kApply = 15,
    kRestart = 16,
    kPassword = 17,
    kControl = 20,
    kExtendedInfo = 21,
};

// Acknowledgement statuses.
constexpr std::uint8_t kAccepted = 0, kNeedPassword = 2, kRefused = 3;

constexpr int kAreaSizes[DeviceModel::kAreaCount] = {5292, 4096, 4096, 10, 24, 18032, 4096};
constexpr int kPasswordSize = 8;
constexpr int kExtendedInfoSize = 16;
constexpr std::uint16_t kActiveInputValue = 3600;
constexpr std::uint16_t kPassiveInputValue = 1200;

// A block of `count` bytes at `address` lies inside an area of `size` bytes.
// The sum is taken in 64 bits: in 32 bits an address near 2^32 plus the count
// wraps to a small number and would pass.
bool blockInArea(std::uint32_t address, int count, qsizetype size) {
    // Example: address 4090 and count 10 in a 4096-byte area give 4100 > 4096, so the block is
    // refused; a count of 0 or one above frame::kMaxBlock is refused whatever the address.
    return count >= 1 && count <= frame::kMaxBlock &&
           std::uint64_t(address) + std::uint64_t(count) <= std::uint64_t(size);
}

// Text passes through cp1251::encode and is cut to `width` bytes. Shorter text leaves the rest of
// the field as it was, which is zero in a fresh block, and text that fills the field gets no
// terminating zero.
void putText(QByteArray& block, int offset, int width, const QString& text) {
    const QByteArray b = cp1251::encode(text).left(width);
    std::memcpy(block.data() + offset, b.constData(), static_cast<std::size_t>(b.size()));
}

// The command is echoed back with a one-byte payload holding the status.
QByteArray ack(std::uint8_t command, std::uint8_t status) {
    return frame::build(command, QByteArray(1, static_cast<char>(status)));
}

} // namespace

// Field offsets: name 0..8, modification 9..17, version bytes at 18..23 with minor before major,
// date 24..35, country 36..39, boundId words 40..55, IMEI 56..71, uniqueId words 72..87; any byte
// a field does not fill stays zero.
QByteArray SimIdentity::block() const {
    QByteArray b(88, '\0');
    putText(b, 0, 9, name);
    putText(b, 9, 9, modification);
    b[18] = static_cast<char>(hardwareMinor);
    b[19] = static_cast<char>(hardwareMajor);
    b[20] = static_cast<char>(firmwareMinor);
    b[21] = static_cast<char>(firmwareMajor);
    b[22] = static_cast<char>(loaderMinor);
    b[23] = static_cast<char>(loaderMajor);
    putText(b, 24, 12, date);
    putText(b, 36, 4, country);
    // Each word is serialized by frame::appendU32 into the scratch array and then spliced in. The
    // array is cleared in between, so the second replace takes only the uniqueId's four bytes.
    for (int i = 0; i < 4; ++i) {
        QByteArray v;
        frame::appendU32(v, boundId[i]);
        b.replace(40 + 4 * i, 4, v);
        v.clear();
        frame::appendU32(v, uniqueId[i]);
        b.replace(72 + 4 * i, 4, v);
    }
    putText(b, 56, 16, imei);
    return b;
}

// Exactly two dot-separated parts of two hex characters each are accepted: "14.01" gives 0x14 and
// 0x01, while "1.2", "14.01.00" and "1G.00" fail. On failure the outputs are left untouched.
bool ParseSimVersion(const QString& text, std::uint8_t& major, std::uint8_t& minor) {
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 2 || parts[0].size() != 2 || parts[1].size() != 2)
        return false;
    bool ok1 = false, ok2 = false;
    const uint a = parts[0].toUInt(&ok1, 16), b = parts[1].toUInt(&ok2, 16);
    if (!ok1 || !ok2)
        return false;
    major = static_cast<std::uint8_t>(a);
    minor = static_cast<std::uint8_t>(b);
    return true;
}

// Every area starts as its table size filled with 0xFF. Areas 1, 4, 5 and 6 are then replaced
// whole by slices of the default image, so their lengths become those of the layout slices; areas
// 2, 3 and 7 stay 0xFF.
DeviceModel::DeviceModel() : clockBase_(QDateTime::currentDateTime()) {
    for (int a = 1; a <= kAreaCount; ++a)
        areas_[a - 1] = QByteArray(kAreaSizes[a - 1], '\xFF');
    // A controller as it leaves the factory: the default configuration.
    ConfigImage image;
    SetAllDefaults(image);
    const auto bytes = [&image](std::size_t off, std::size_t len) {
        return QByteArray(reinterpret_cast<const char*>(image.data()) + off,
                          static_cast<qsizetype>(len));
    };
    area(1) = bytes(layout::kSettingsOffset, layout::kSettingsSize);
    area(4) = bytes(layout::kModesMemoryOffset, layout::kModesMemorySize);
    area(5) = bytes(layout::kSystemParametersOffset, layout::kSystemParametersSize);
    area(6) = bytes(layout::kControlPhoneListOffset, layout::kControlPhoneListSize);
    // Passive inputs start at 1200; statusBlock measures an active input around 3600 instead.
    live.inputValue.fill(kPassiveInputValue);
    // Without this call password_ would stay empty and no command would ask for a password, even
    // if the default settings contain one.
    activateSettings();
}

// std::array::at throws std::out_of_range for any number outside 1..kAreaCount.
QByteArray& DeviceModel::area(int number) {
    return areas_.at(static_cast<std::size_t>(number - 1));
}

const QByteArray& DeviceModel::area(int number) const {
    return areas_.at(static_cast<std::size_t>(number - 1));
}

// Returns the table size, not the area's current length; numbers outside 1..7 give 0.
int DeviceModel::areaSize(int number) {
    return number >= 1 && number <= kAreaCount ? kAreaSizes[number - 1] : 0;
}

void DeviceModel::setForeignConfigTag() {
    QByteArray& s = area(1);
    s[0] = 2;
    // The explicit length 8 keeps the trailing zero, so bytes 1..8 hold the tag and its
    // terminator.
    const QByteArray tag("v.01.03\0", 8);
    s.replace(1, 8, tag);
}

void DeviceModel::setPassword(const QString& text) {
    // The text is cut to 8 bytes and zero-padded to the field's width, so a shorter new password
    // leaves no bytes of an older one behind. Empty text writes a field of zeros, which means no
    // password at all.
    QByteArray p = cp1251::encode(text).left(kPasswordSize);
    p.append(QByteArray(static_cast<int>(layout::kAdminPasswordSize) - p.size(), '\0'));
    area(1).replace(static_cast<int>(layout::kAdminPasswordOffset),
                    static_cast<int>(layout::kAdminPasswordSize), p);
    activateSettings();
}

namespace {
// A password field as text: the bytes after its first zero do not count.
QByteArray passwordText(const QByteArray& field) {
    // Example: "abc\0xyz" gives "abc"; a field with no zero in its first 8 bytes gives all 8
    // bytes; a field starting with zero gives an empty password, which passwordNeeded treats as
    // none.
    QByteArray p = field.left(kPasswordSize);
    const int zero = p.indexOf('\0');
    if (zero >= 0)
        p.truncate(zero);
    return p;
}
} // namespace

// Settings written to memory take effect at start, on apply and on restart.
void DeviceModel::activateSettings() {
    // mid passes the rest of area 1 from the field's offset; passwordText keeps at most its first
    // 8 bytes.
    password_ = passwordText(area(1).mid(static_cast<int>(layout::kAdminPasswordOffset)));
    // Every activation ends the session, so after apply or restart the client must send the
    // password again.
    loggedIn_ = false;
}

void DeviceModel::restart(qint64 nowMs) {
    activateSettings();
    // This only records when the silence ends; restarting() compares later times with it, and
    // answer() itself does not check it.
    restartUntil_ = nowMs + restartMs;
}

void DeviceModel::presentKey(const QByteArray& code8, qint64 nowMs, qint64 durationMs) {
    // The code is cut or zero-padded to exactly 8 bytes so that keyCodeBlock can splice it into
    // bytes 0..7.
    key_ = code8.left(8);
    key_.append(QByteArray(8 - key_.size(), '\0'));
    keyUntil_ = nowMs + durationMs;
}

QDateTime DeviceModel::controllerTime(qint64 nowMs) const {
    // The clock is the wall-clock time at construction, advanced by the caller's nowMs and by the
    // offset setClock stores; the real clock is never read again.
    return clockBase_.addMSecs(nowMs + clockOffsetMs_);
}

std::uint16_t DeviceModel::inputsActive(qint64 nowMs) const {
    // Steady active bits are ORed with the inputs whose simulated pulse has not yet ended; a pulse
    // never clears a bit set in live.
    std::uint16_t mask = live.inputsActive;
    for (int i = 0; i < kInputCount; ++i)
        if (nowMs < inputPulseUntil_[i])
            mask |= static_cast<std::uint16_t>(1u << i);
    return mask;
}

std::uint8_t DeviceModel::outputs(qint64 nowMs) const {
    std::uint8_t mask = live.outputs;
    for (int i = 0; i < kOutputCount; ++i)
        if (nowMs < outputPulseUntil_[i])
            mask |= static_cast<std::uint8_t>(1u << i);
    return mask;
}

// Two bits per perimeter, perimeter p at bits 2p..2p+1. Mode 1 reports 2 once its arm time has
// passed, while live keeps 1. Example: perimeter 0 in mode 2, perimeter 1 in mode 0 and perimeter
// 2 in mode 1 before armAt_ give 0x02 | 0x10 = 0x12.
std::uint8_t DeviceModel::perimeterModes(qint64 nowMs) const {
    std::uint8_t modes = 0;
    for (int p = 0; p < kPerimeterCount; ++p) {
        std::uint8_t m = live.perimeterMode[p];
        if (m == 1 && nowMs >= armAt_[p])
            m = 2;
        modes |= static_cast<std::uint8_t>((m & 3) << (2 * p));
    }
    return modes;
}

QByteArray DeviceModel::statusBlock(qint64 nowMs) const {
    // Layout: date and time with a two-digit year in bytes 0..5, sixteen 16-bit little-endian
    // inputs in 6..37, single bytes at 38 and 40..48, and the balance's float bits in 52..55;
    // bytes 39 and 49..51 stay zero.
    QByteArray s(kStatusSize, '\0');
    const QDateTime t = controllerTime(nowMs);
    s[0] = static_cast<char>(t.date().year() % 100);
    s[1] = static_cast<char>(t.date().month());
    s[2] = static_cast<char>(t.date().day());
    s[3] = static_cast<char>(t.time().hour());
    s[4] = static_cast<char>(t.time().minute());
    s[5] = static_cast<char>(t.time().second());
    const std::uint16_t active = inputsActive(nowMs);
    for (int i = 0; i < kInputCount; ++i) {
        // An active input is measured around 3600 and a passive one around its own level;
        // analog.value then applies drift, hold or wave. A held value of 1200 (0x04B0) gives bytes
        // 0xB0 then 0x04.
        const int level = (active >> i) & 1 ? kActiveInputValue : live.inputValue[i];
        const int v = analog.value(i, level, nowMs);
        s[6 + 2 * i] = static_cast<char>(v & 0xFF);
        s[7 + 2 * i] = static_cast<char>(v >> 8);
    }
    s[38] = static_cast<char>(live.supplyDeciVolts);
    s[40] = static_cast<char>(live.battery);
    // Signal keeps bits 0..4 and the input flags only bits 5 and 6, so the two never overlap.
    s[41] = static_cast<char>((live.signal & 0x1F) | (live.inputFlags & 0x60));
    s[42] = static_cast<char>(perimeterModes(nowMs));
    s[43] = static_cast<char>((live.temperatureValid ? 1 : 0) | (live.balanceValid ? 2 : 0));
    s[44] = static_cast<char>(active & 0xFF);
    s[45] = static_cast<char>(active >> 8);
    s[46] = static_cast<char>(outputs(nowMs));
    s[47] = static_cast<char>(live.gsmState);
    s[48] = static_cast<char>(live.temperature);
    std::uint32_t raw;
    // Copies the float's bit pattern into an integer for appendU32; memcpy avoids reading the
    // float through an integer pointer.
    std::memcpy(&raw, &live.balance, sizeof raw);
    QByteArray b;
    frame::appendU32(b, raw);
    s.replace(52, 4, b);
    return s;
}

QByteArray DeviceModel::keyCodeBlock(qint64 nowMs) const {
    QByteArray k(kKeyCodeSize, '\0');
    // The code is reported only while the key is held and a client is logged in; otherwise all 12
    // bytes are zero.
    if (keyPresented(nowMs) && loggedIn_) {
        k.replace(0, 8, key_);
        k[8] = 0x03;
    }
    return k;
}

std::uint8_t DeviceModel::checkPassword(const QByteArray& payload) {
    // A payload of the wrong length is refused and the login is left as it was; a payload of the
    // right length either logs in or logs out.
    if (payload.size() != static_cast<int>(layout::kAdminPasswordSize))
        return kRefused;
    // An empty active password admits any payload of the right length. refusePassword makes even
    // the right password fail with kNeedPassword.
    if (!refusePassword && (password_.isEmpty() || passwordText(payload) == password_)) {
        loggedIn_ = true;
        return kAccepted;
    }
    loggedIn_ = false;
    return kNeedPassword;
}

std::uint8_t DeviceModel::setClock(const QByteArray& payload, qint64 nowMs) {
    if (payload.size() != 6)
        return kRefused;
    const auto b = [&payload](int i) { return static_cast<std::uint8_t>(payload[i]); };
    // The bytes are year since 2000, month, day, hour, minute, second; an invalid date or time,
    // such as month 13 or 31 February, is refused.
    const QDate date(2000 + b(0), b(1), b(2));
    const QTime time(b(3), b(4), b(5));
    if (!date.isValid() || !time.isValid())
        return kRefused;
    // Stores the gap between the requested time and the clock's offset-free time now, so the clock
    // runs on from the set time. Example: base 10:00:00, nowMs 60000, set to 12:00:00 on the same
    // day gives an offset of 7140000 ms.
    clockOffsetMs_ = clockBase_.addMSecs(nowMs).msecsTo(QDateTime(date, time));
    return kAccepted;
}

void DeviceModel::armPerimeter(int p, qint64 nowMs) {
    // With a delay the perimeter reports 1 until armAt_ and 2 after it; with no delay it is armed
    // at once. at() throws for p outside 0..3.
    live.perimeterMode.at(p) = armDelayMs > 0 ? 1 : 2;
    armAt_.at(p) = nowMs + armDelayMs;
}

void DeviceModel::disarmPerimeter(int p) {
    live.perimeterMode.at(p) = 0;
}

void DeviceModel::switchOutput(int o, bool on) {
    const auto bit = static_cast<std::uint8_t>(1u << o);
    // Switching off also cancels a running pulse, so the output reads off at once; switching on
    // leaves any pulse in place.
    live.outputs = static_cast<std::uint8_t>(on ? (live.outputs | bit) : (live.outputs & ~bit));
    if (!on)
        outputPulseUntil_.at(o) = 0;
}

void DeviceModel::pulseOutput(int o, qint64 nowMs) {
    // A new pulse restarts its period from nowMs rather than extending the current one.
    outputPulseUntil_.at(o) = nowMs + pulseMs;
}

void DeviceModel::simulateInput(int i, qint64 nowMs) {
    inputPulseUntil_.at(i) = nowMs + pulseMs;
}

std::uint8_t DeviceModel::control(const QByteArray& payload, qint64 nowMs) {
    // The payload is op, target and arg. Targets are range-checked here because the event methods'
    // at() would throw on a bad index.
    if (payload.size() != 3)
        return kRefused;
    const int op = static_cast<std::uint8_t>(payload[0]);
    const int target = static_cast<std::uint8_t>(payload[1]);
    const int arg = static_cast<std::uint8_t>(payload[2]);
    switch (op) {
    case 0: // arm a perimeter
    case 1: // disarm a perimeter
        if (target >= kPerimeterCount)
            return kRefused;
        if (op == 0)
            armPerimeter(target, nowMs);
        else
            disarmPerimeter(target);
        return kAccepted;
    case 2: // output action: 1 on, 2 off, 3.. a scenario (a pulse on the output)
        // Any arg from 3 to 16 gives the same pulse; arg is not used otherwise.
        if (target >= kOutputCount || arg < 1 || arg > 16)
            return kRefused;
        if (arg <= 2)
            switchOutput(target, arg == 1);
        else
            pulseOutput(target, nowMs);
        return kAccepted;
    case 3: // protection mode: every perimeter armed at once
        // Arms without the arming delay, because armAt_ is set to now; target and arg are not
        // checked.
        for (int p = 0; p < kPerimeterCount; ++p) {
            live.perimeterMode[p] = 2;
            armAt_[p] = nowMs;
        }
        return kAccepted;
    case 4: // simulate an input's activation
        if (target >= kInputCount)
            return kRefused;
        simulateInput(target, nowMs);
        return kAccepted;
    default:
        return kRefused;
    }
}

std::optional<QByteArray> DeviceModel::blockRead(std::uint8_t command, int areaNo,
                                                 const QByteArray& payload, QString* note) {
    // The payload is a 32-bit address, a 16-bit count and two more bytes. The reply echoes the
    // first six bytes and appends count bytes from the area. Malformed or out-of-area reads get no
    // reply.
    if (payload.size() != 8) {
        if (note)
            *note = QStringLiteral("block read with a payload of %1 bytes").arg(payload.size());
        return std::nullopt;
    }
    const std::uint32_t address = frame::u32At(payload, 0);
    const int count = frame::u16At(payload, 4);
    const QByteArray& mem = area(areaNo);
    if (!blockInArea(address, count, mem.size())) {
        if (note)
            *note = QStringLiteral("block read outside area %1").arg(areaNo);
        return std::nullopt;
    }
    QByteArray reply = payload.left(6);
    reply.append(mem.mid(static_cast<int>(address), count));
    return frame::build(command, reply);
}

std::optional<QByteArray> DeviceModel::blockWrite(std::uint8_t command, int areaNo,
                                                  const QByteArray& payload, QString* note) {
    // The length must equal 6 header bytes plus the count. The size test runs first, so u16At is
    // reached only when at least 6 bytes exist.
    if (payload.size() < 6 || payload.size() != 6 + frame::u16At(payload, 4)) {
        if (note)
            *note = QStringLiteral("block write whose count disagrees with its length");
        return std::nullopt;
    }
    const std::uint32_t address = frame::u32At(payload, 0);
    const int count = frame::u16At(payload, 4);
    QByteArray& mem = area(areaNo);
    // Checks run in order: bounds, then login, then the injected fault. Ignore reports acceptance
    // but changes nothing. Unlike a refused read, a refused write still gets a reply carrying its
    // status.
    std::uint8_t status = kAccepted;
    if (!blockInArea(address, count, mem.size()))
        status = kRefused;
    else if (passwordNeeded())
        status = kNeedPassword;
    else if (writeBehaviour == WriteBehaviour::Refuse)
        status = refuseStatus;
    else if (writeBehaviour == WriteBehaviour::Normal)
        mem.replace(static_cast<int>(address), count, payload.mid(6));
    if (note && status != kAccepted)
        *note = QStringLiteral("block write refused with status %1").arg(status);
    QByteArray reply = payload.left(6);
    // The reply is the six header bytes, the status and a zero byte.
    reply.append(static_cast<char>(status));
    reply.append('\0');
    return frame::build(command, reply);
}

std::optional<QByteArray> DeviceModel::answer(std::uint8_t command, const QByteArray& payload,
                                              qint64 nowMs, QString* note) {
    // Area commands are tried first, so a code that maps to an area never reaches the switch
    // below.
    if (const auto a = areaOfReadCommand(command))
        return blockRead(command, static_cast<int>(*a), payload, note);
    if (const auto a = areaOfWriteCommand(command))
        return blockWrite(command, static_cast<int>(*a), payload, note);
    switch (command) {
    case kIdentify:
        return frame::build(command, identity.block());
    case kStatus:
        return frame::build(command, statusBlock(nowMs));
    case kKeyCode:
        return frame::build(command, keyCodeBlock(nowMs));
    case kExtendedInfo:
        // The extended info is the uniqueId part of the identification block, bytes 72..87.
        return frame::build(command, identity.block().mid(72, kExtendedInfoSize));
    case kSetClock:
        return ack(command, setClock(payload, nowMs));
    case kPassword:
        return ack(command, checkPassword(payload));
    case kApply:
    case kRestart: {
        // Apply and restart both require a one-byte payload and the login; apply only reactivates
        // the settings, while restart also starts the silent period.
        if (payload.size() != 1)
            return ack(command, kRefused);
        if (passwordNeeded())
            return ack(command, kNeedPassword);
        if (command == kRestart)
            restart(nowMs);
        else
            activateSettings();
        return ack(command, kAccepted);
    }
    case kControl:
        // The login is required only when a password is active.
        if (passwordNeeded())
            return ack(command, kNeedPassword);
        return ack(command, control(payload, nowMs));
    default:
        if (note)
            *note = QStringLiteral("unknown command %1").arg(command);
        return std::nullopt;
    }
}
