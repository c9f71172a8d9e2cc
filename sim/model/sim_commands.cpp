/*
 * Turns console command lines into changes on a simulated controller. RunSimCommand splits a line
 * on spaces, looks the first word up in a static name-to-handler table and passes the remaining
 * words to that handler. Handlers check their words first and then change the DeviceModel or
 * FaultSet through SimDevice::with, which hands both to a lambda. Any current time they need is
 * read with now() before that call. Fault commands build ReplyFaultRule values, value and event
 * commands change the model's live state, and "status" formats model and faults into a multi-line
 * report.
 */
#include "model/sim_commands.h"

#include "model/input_commands.h"

#include "config/cp1251.h"
#include "link/transaction_kind.h"

#include <QStringList>
#include <functional>
#include <map>
#include <tuple>

namespace {

using Args = QStringList;

// Failure result; the text is the message the caller reports, usually the command's usage line.
SimCommandResult fail(const QString& text) {
    return {false, text};
}

// Success result; the text defaults to empty, so most commands succeed with no output, while help
// and status return their report here.
SimCommandResult done(const QString& text = {}) {
    return {true, text};
}

// "5,12", "read", "write", "id" ... -> command codes; false on a word it does not know.
bool parseCommands(const QString& list, QSet<int>& out) {
    // Names accepted in a command list, mapped to fixed command codes; the function-local static
    // is built once on first use. A word that is not a number, "read", "write" or one of these
    // keys fails the whole list.
    static const std::map<QString, int> names = {
        {QStringLiteral("id"), 5},        {QStringLiteral("status"), 12},
        {QStringLiteral("clock"), 13},    {QStringLiteral("key"), 14},
        {QStringLiteral("apply"), 15},    {QStringLiteral("restart"), 16},
        {QStringLiteral("password"), 17}, {QStringLiteral("control"), 20},
    };
    // Empty items are skipped, so "5,,12" and a trailing comma give the same set as "5,12".
    // Example: "5,status" inserts 5 and 12.
    for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int code = item.toInt(&ok);
        // A decimal number within 0..255 is taken as a raw command code; "300" or "-1" fall
        // through to the word checks and then fail.
        if (ok && code >= 0 && code <= 255) {
            out.insert(code);
        } else if (item == QLatin1String("read") || item == QLatin1String("write")) {
            // "read" or "write" stands for the whole family: the loop inserts the code for every
            // flash area 1..kFlashAreaCount, so one word covers all block reads or all block
            // writes.
            for (int a = 1; a <= kFlashAreaCount; ++a) {
                const auto area = static_cast<FlashArea>(a);
                out.insert(item == QLatin1String("read") ? *flashReadCommand(area)
                                                         : *flashWriteCommand(area));
            }
        } else if (auto it = names.find(item); it != names.end()) {
            out.insert(it->second);
        } else {
            // Codes inserted before the unknown word stay in out; the caller returns a failure
            // without adding the rule, so this partial set is never used.
            return false;
        }
    }
    return true;
}

// Builds one ReplyFaultRule from the words after a fault command and adds it to the FaultSet.
// Words without '=' are command lists and accumulate into one set; words with '=' set after,
// times, bytes or status, and settings not given keep ReplyFaultRule's defaults.
SimCommandResult replyFault(SimDevice& d, ReplyFault kind, const Args& args) {
    ReplyFaultRule rule;
    rule.kind = kind;
    for (const QString& a : args) {
        const int eq = a.indexOf(QLatin1Char('='));
        if (eq < 0) {
            if (!parseCommands(a, rule.commands))
                return fail(QStringLiteral("unknown command list: ") + a);
            continue;
        }
        bool ok = false;
        const QString key = a.left(eq);
        // The value must be a non-negative decimal integer; "after=-1" or "times=x" fail here
        // before the key is even looked at.
        const int value = a.mid(eq + 1).toInt(&ok);
        if (!ok || value < 0)
            return fail(QStringLiteral("not a count: ") + a);
        // status must also be at most 255; "status=300" falls through to the unknown-setting
        // failure.
        if (key == QLatin1String("after"))
            rule.after = value;
        else if (key == QLatin1String("times"))
            rule.times = value;
        else if (key == QLatin1String("bytes"))
            rule.bytes = value;
        else if (key == QLatin1String("status") && value <= 255)
            rule.status = value;
        else
            return fail(QStringLiteral("unknown setting: ") + a);
    }
    // The rule is added only after every word has parsed, so a command with any bad word leaves
    // the faults unchanged.
    d.with([&](DeviceModel&, FaultSet& f) { f.add(rule); });
    return done();
}

bool number(const QString& text, double& out) {
    bool ok = false;
    out = text.toDouble(&ok);
    return ok;
}

// "N" within 1..count as an index 0..count-1, or -1.
int index(const Args& args, int count) {
    // args.value(0) gives an empty string when there are no words, which fails toInt and yields
    // -1. Example: "3" with count 16 gives 2; "0" or "17" give -1.
    bool ok = false;
    const int n = args.value(0).toInt(&ok);
    return ok && n >= 1 && n <= count ? n - 1 : -1;
}

// Parses "A,B,C,D" into four unsigned decimal numbers; exactly four comma parts are required. On a
// bad part earlier entries of out are already overwritten, which does not reach the model because
// identity works on a copy.
SimCommandResult idValues(const QString& text, std::array<std::uint32_t, 4>& out) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return fail(QStringLiteral("four numbers separated by commas expected: ") + text);
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        out[i] = parts[i].toUInt(&ok);
        if (!ok)
            return fail(QStringLiteral("not a number: ") + parts[i]);
    }
    return done();
}

SimCommandResult identity(SimDevice& d, const Args& args) {
    // Works on a copy of the current identity; it is written back only after every word has
    // parsed, so a failing word leaves the model's identity untouched.
    SimIdentity id = d.with([](DeviceModel& m, FaultSet&) { return m.identity; });
    for (const QString& a : args) {
        const int eq = a.indexOf(QLatin1Char('='));
        if (eq < 0)
            return fail(QStringLiteral("key=value expected: ") + a);
        const QString key = a.left(eq), value = a.mid(eq + 1);
        // Version keys only choose which major/minor pair to fill; the parse itself happens once
        // after the chain, with one error message for hw, fw and bl.
        std::uint8_t *major = nullptr, *minor = nullptr;
        if (key == QLatin1String("name"))
            id.name = value;
        else if (key == QLatin1String("mod"))
            id.modification = value;
        else if (key == QLatin1String("date"))
            id.date = value;
        else if (key == QLatin1String("country"))
            id.country = value;
        else if (key == QLatin1String("imei"))
            id.imei = value;
        else if (key == QLatin1String("hw"))
            major = &id.hardwareMajor, minor = &id.hardwareMinor;
        else if (key == QLatin1String("fw"))
            major = &id.firmwareMajor, minor = &id.firmwareMinor;
        else if (key == QLatin1String("bl"))
            major = &id.loaderMajor, minor = &id.loaderMinor;
        else if (key == QLatin1String("id") || key == QLatin1String("bound")) {
            // "id" fills uniqueId and "bound" fills boundId; idValues' failure is returned
            // unchanged.
            const auto r = idValues(value, key == QLatin1String("id") ? id.uniqueId : id.boundId);
            if (!r.ok)
                return r;
        } else
            return fail(QStringLiteral("unknown identity field: ") + key);
        // ParseSimVersion fills major and minor from text such as "12.02"; the pointers stay null
        // for every other key, so this check runs only for hw, fw and bl.
        if (major && !ParseSimVersion(value, *major, *minor))
            return fail(QStringLiteral("version like 12.02 expected: ") + value);
    }
    d.with([&id](DeviceModel& m, FaultSet&) { m.identity = id; });
    return done();
}

SimCommandResult input(SimDevice& d, const Args& args) {
    // The analog handler gets the first look at the words; when it returns a result that result is
    // the command's answer, otherwise the digital forms below are tried.
    if (auto analog = RunAnalogInputCommand(d, args))
        return *analog;
    const int i = index(args, DeviceModel::kInputCount);
    const QString what = args.value(1);
    // The time is read before entering with and captured by the lambdas that need it.
    const qint64 now = d.now();
    // i is 0-based; "input 0 on", "input 17 on" or a missing number fail here.
    if (i < 0)
        return fail(QStringLiteral("input N on|off|pulse|value V, N = 1..16"));
    if (what == QLatin1String("on") || what == QLatin1String("off")) {
        // Input N maps to bit N-1, so input 3 gives 0x0004; "on" sets it in inputsActive, "off"
        // clears it, and other bits are kept.
        const auto bit = static_cast<std::uint16_t>(1u << i);
        d.with([&](DeviceModel& m, FaultSet&) {
            m.live.inputsActive = static_cast<std::uint16_t>(what == QLatin1String("on")
                                                                 ? (m.live.inputsActive | bit)
                                                                 : (m.live.inputsActive & ~bit));
        });
        return done();
    }
    if (what == QLatin1String("pulse")) {
        d.with([&](DeviceModel& m, FaultSet&) { m.simulateInput(i, now); });
        return done();
    }
    bool ok = false;
    // The value is the third word; ok stays false when it is absent or not a decimal integer, so
    // "input 3 value" fails with the usage.
    const int v = args.value(2).toInt(&ok);
    // The measured value is stored for that input alone, within 0..4095, without touching
    // inputsActive.
    if (what == QLatin1String("value") && ok && v >= 0 && v <= 4095) {
        d.with([&](DeviceModel& m, FaultSet&) {
            m.live.inputValue[i] = static_cast<std::uint16_t>(v);
        });
        return done();
    }
    return fail(QStringLiteral("input N on|off|pulse|value V, V = 0..4095"));
}

SimCommandResult output(SimDevice& d, const Args& args) {
    // o is 0-based over the outputs, which the usage names R1, R2, O1..O5.
    const int o = index(args, DeviceModel::kOutputCount);
    const QString what = args.value(1);
    const qint64 now = d.now();
    // The word is checked before any change, so a bad word leaves every output as it was.
    if (o < 0 || (what != QLatin1String("on") && what != QLatin1String("off") &&
                  what != QLatin1String("pulse")))
        return fail(QStringLiteral("output N on|off|pulse, N = 1..7 (R1 R2 O1..O5)"));
    // "pulse" hands the current time to pulseOutput; "on" and "off" switch the output without a
    // time.
    d.with([&](DeviceModel& m, FaultSet&) {
        if (what == QLatin1String("pulse"))
            m.pulseOutput(o, now);
        else
            m.switchOutput(o, what == QLatin1String("on"));
    });
    return done();
}

SimCommandResult perimeter(SimDevice& d, const Args& args) {
    const int p = index(args, DeviceModel::kPerimeterCount);
    const QString what = args.value(1);
    const qint64 now = d.now();
    // Only "arm" takes the current time; "disarm" is passed the perimeter index alone.
    if (p < 0 || (what != QLatin1String("arm") && what != QLatin1String("disarm")))
        return fail(QStringLiteral("perimeter N arm|disarm, N = 1..4"));
    d.with([&](DeviceModel& m, FaultSet&) {
        if (what == QLatin1String("arm"))
            m.armPerimeter(p, now);
        else
            m.disarmPerimeter(p);
    });
    return done();
}

SimCommandResult key(SimDevice& d, const Args& args) {
    if (args.size() == 1 && args[0] == QLatin1String("off")) { // taken away from the reader
        const qint64 now = d.now();
        d.with([&](DeviceModel& m, FaultSet&) { m.presentKey(QByteArray(8, '\0'), now, 0); });
        return done();
    }
    // QByteArray::fromHex skips characters that are not hex digits, so the text length is checked
    // as well: both 8 bytes and 16 characters are required. Example: "01A2B3C4D5E6F708" gives the
    // bytes 01, A2, ..., 08 in that order.
    const QByteArray code = QByteArray::fromHex(args.value(0).toLatin1());
    // Hold time in seconds when no second word is given; a second word must be a positive number.
    double seconds = 5;
    if (code.size() != 8 || args.value(0).size() != 16 ||
        (args.size() > 1 && (!number(args[1], seconds) || seconds <= 0)))
        return fail(QStringLiteral("key HEX16 [SECONDS]: 16 hexadecimal digits, byte 0 first"));
    const qint64 now = d.now();
    d.with([&](DeviceModel& m, FaultSet&) {
        // Seconds become milliseconds, truncated: 1.5 gives 1500.
        m.presentKey(code, now, static_cast<qint64>(seconds * 1000));
    });
    return done();
}

SimCommandResult password(SimDevice& d, const Args& args) {
    const QString what = args.value(0);
    // Exactly one word is taken, so a password containing spaces cannot be set from here.
    if (args.size() != 1)
        return fail(QStringLiteral("password TEXT|-|refuse|accept"));
    d.with([&](DeviceModel& m, FaultSet&) {
        // "refuse" and "accept" only toggle refusePassword and are never stored as a password; "-"
        // clears the password by passing an empty string to setPassword.
        if (what == QLatin1String("refuse") || what == QLatin1String("accept"))
            m.refusePassword = what == QLatin1String("refuse");
        else
            m.setPassword(what == QLatin1String("-") ? QString() : what);
    });
    return done();
}

SimCommandResult writes(SimDevice& d, const Args& args) {
    const QString what = args.value(0);
    bool ok = true;
    // The status defaults to 3 when no second word is given; ok stays true in that case, so only a
    // given but malformed status fails.
    const int status = args.size() > 1 ? args[1].toInt(&ok) : 3;
    if (!ok || status < 1 || status > 255 ||
        (what != QLatin1String("normal") && what != QLatin1String("ignore") &&
         what != QLatin1String("refuse")))
        return fail(QStringLiteral("writes normal|ignore|refuse [STATUS 1..255]"));
    d.with([&](DeviceModel& m, FaultSet&) {
        m.writeBehaviour = what == QLatin1String("refuse")   ? WriteBehaviour::Refuse
                           : what == QLatin1String("ignore") ? WriteBehaviour::Ignore
                                                             : WriteBehaviour::Normal;
        // Every call stores a status, also for normal and ignore, so "writes refuse" without a
        // number sets 3 again rather than keeping an earlier value.
        m.refuseStatus = static_cast<std::uint8_t>(status);
    });
    return done();
}

// Sets one live value from a number within [lo, hi]; `special` words map to values.
SimCommandResult liveValue(SimDevice& d, const Args& args, double lo, double hi,
                           const std::map<QString, int>& special,
                           const std::function<void(DeviceModel&, double, bool)>& set,
                           const QString& usage) {
    // Special words are looked up first and passed to set with special = true and their mapped
    // value, skipping the range check. Otherwise exactly one word must be a number within lo..hi
    // inclusive, passed with special = false.
    const QString what = args.value(0);
    if (auto it = special.find(what); it != special.end()) {
        d.with([&](DeviceModel& m, FaultSet&) { set(m, it->second, true); });
        return done();
    }
    double v = 0;
    if (args.size() != 1 || !number(what, v) || v < lo || v > hi)
        return fail(usage);
    d.with([&](DeviceModel& m, FaultSet&) { set(m, v, false); });
    return done();
}

QString state(SimDevice& d) {
    const qint64 now = d.now();
    // The whole report is built inside one with call, so model and faults are read together.
    return d.with([now](DeviceModel& m, FaultSet& f) {
        const DeviceModel::Live& l = m.live;
        QStringList out;
        const SimIdentity& id = m.identity;
        // Version bytes print as two hexadecimal digits each, so a hardwareMajor of 0x12 prints
        // "12"; the unique id prints as four decimal numbers.
        out << QStringLiteral("identity: %1 %2 hw %3.%4 fw %5.%6 imei %7 id %8,%9,%10,%11")
                   .arg(id.name, id.modification)
                   .arg(id.hardwareMajor, 2, 16, QLatin1Char('0'))
                   .arg(id.hardwareMinor, 2, 16, QLatin1Char('0'))
                   .arg(id.firmwareMajor, 2, 16, QLatin1Char('0'))
                   .arg(id.firmwareMinor, 2, 16, QLatin1Char('0'))
                   .arg(id.imei)
                   .arg(id.uniqueId[0])
                   .arg(id.uniqueId[1])
                   .arg(id.uniqueId[2])
                   .arg(id.uniqueId[3]);
        // The status block is built for the current time, and the input, output and perimeter bits
        // are read back from it rather than from live.
        const QByteArray s = m.statusBlock(now);
        out << QStringLiteral("clock %1")
                   .arg(m.controllerTime(now).toString(QStringLiteral("dd.MM.yy hh:mm:ss")));
        out << QStringLiteral("inputs %1 outputs %2 perimeters %3")
                   .arg(static_cast<std::uint8_t>(s[44]) | static_cast<std::uint8_t>(s[45]) << 8,
                        16, 2, QLatin1Char('0'))
                   .arg(static_cast<std::uint8_t>(s[46]), 7, 2, QLatin1Char('0'))
                   .arg(static_cast<std::uint8_t>(s[42]), 8, 2, QLatin1Char('0'));
        out << QStringLiteral("supply %1 V, battery %2, temperature %3 (%4), gsm %5 signal %6, "
                              "balance %7 (%8)")
                   .arg(l.supplyDeciVolts / 10.0, 0, 'f', 1)
                   .arg(l.battery)
                   .arg(l.temperature)
                   .arg(l.temperatureValid ? QStringLiteral("valid") : QStringLiteral("invalid"))
                   .arg(l.gsmState)
                   .arg(l.signal)
                   .arg(l.balance, 0, 'f', 2)
                   .arg(l.balanceValid ? QStringLiteral("valid") : QStringLiteral("invalid"));
        // Only whether a password is set is shown, never its text.
        out << QStringLiteral("password %1, %2; writes %3")
                   .arg(m.activePassword().isEmpty() ? QStringLiteral("none")
                                                     : QStringLiteral("set"),
                        m.loggedIn() ? QStringLiteral("logged in")
                                     : QStringLiteral("not logged in"),
                        m.writeBehaviour == WriteBehaviour::Normal   ? QStringLiteral("normal")
                        : m.writeBehaviour == WriteBehaviour::Ignore ? QStringLiteral("ignored")
                                                                     : QStringLiteral("refused"));
        if (m.refusePassword)
            out << QStringLiteral("every password refused");
        // The fault descriptions are joined with "; " on one line, or "no faults" when describe()
        // returns none.
        const QStringList faults = f.describe();
        out << (faults.isEmpty() ? QStringLiteral("no faults")
                                 : QStringLiteral("faults: ") + faults.join(QStringLiteral("; ")));
        return out.join(QLatin1Char('\n'));
    });
}

using Handler = std::function<SimCommandResult(SimDevice&, const Args&)>;

// Handler table keyed by the first word of a line; as a function-local static it is built on the
// first lookup and reused. Names match exactly, case included.
const std::map<QString, Handler>& handlers() {
    static const std::map<QString, Handler> table = {
        {QStringLiteral("help"), [](SimDevice&, const Args&) { return done(SimCommandHelp()); }},
        {QStringLiteral("status"), [](SimDevice& d, const Args&) { return done(state(d)); }},
        {QStringLiteral("silent"),
         [](SimDevice& d, const Args& a) {
             // Only "on" or "off" pass, so a[0] exists when the lambda below reads it.
             if (a.value(0) != QLatin1String("on") && a.value(0) != QLatin1String("off"))
                 return fail(QStringLiteral("silent on|off"));
             d.with([&](DeviceModel&, FaultSet& f) { f.silent = a[0] == QLatin1String("on"); });
             return done();
         }},
        {QStringLiteral("unplug"),
         [](SimDevice& d, const Args& a) {
             double s = 0;
             if (!number(a.value(0), s) || s < 0)
                 return fail(QStringLiteral("unplug SECONDS"));
             // The end time is absolute: now plus the seconds in milliseconds, e.g. 2.5 gives now
             // + 2500; "unplug 0" sets it to the current time.
             const qint64 until = d.now() + static_cast<qint64>(s * 1000);
             d.with([&](DeviceModel&, FaultSet& f) { f.unplugUntil = until; });
             return done();
         }},
        {QStringLiteral("noreply"),
         [](SimDevice& d, const Args& a) { return replyFault(d, ReplyFault::NoReply, a); }},
        {QStringLiteral("short"),
         [](SimDevice& d, const Args& a) { return replyFault(d, ReplyFault::Short, a); }},
        {QStringLiteral("badcheck"),
         [](SimDevice& d, const Args& a) { return replyFault(d, ReplyFault::BadCheck, a); }},
        {QStringLiteral("badheader"),
         [](SimDevice& d, const Args& a) { return replyFault(d, ReplyFault::BadHeader, a); }},
        {QStringLiteral("ackstatus"),
         [](SimDevice& d, const Args& a) { return replyFault(d, ReplyFault::Status, a); }},
        {QStringLiteral("clear"),
         [](SimDevice& d, const Args&) {
             // Removes all faults and resets password refusal and write behaviour; the stored
             // password, refuseStatus, identity and live values stay.
             d.with([](DeviceModel& m, FaultSet& f) {
                 f.clear();
                 m.refusePassword = false;
                 m.writeBehaviour = WriteBehaviour::Normal;
             });
             return done();
         }},
        {QStringLiteral("password"), password},
        {QStringLiteral("writes"), writes},
        {QStringLiteral("key"), key},
        {QStringLiteral("input"), input},
        {QStringLiteral("demo"), RunDemoCommand},
        {QStringLiteral("output"), output},
        {QStringLiteral("perimeter"), perimeter},
        {QStringLiteral("supply"),
         [](SimDevice& d, const Args& a) {
             return liveValue(
                 d, a, 0, 25.5, {},
                 [](DeviceModel& m, double v, bool) {
                     // Rounded to tenths: 12.6 times 10 may come out just under 126 in floating
                     // point, and adding 0.5 before truncation still gives 126; 25.5 gives 255.
                     m.live.supplyDeciVolts = static_cast<std::uint8_t>(v * 10 + 0.5);
                 },
                 QStringLiteral("supply VOLTS (0..25.5)"));
         }},
        {QStringLiteral("battery"),
         [](SimDevice& d, const Args& a) {
             // "test" stores 254 and "none" 255; numbers 0..100 are truncated, so 55.7 stores 55.
             return liveValue(
                 d, a, 0, 100, {{QStringLiteral("test"), 254}, {QStringLiteral("none"), 255}},
                 [](DeviceModel& m, double v, bool) {
                     m.live.battery = static_cast<std::uint8_t>(v);
                 },
                 QStringLiteral("battery PERCENT|test|none"));
         }},
        {QStringLiteral("temp"),
         [](SimDevice& d, const Args& a) {
             // "invalid" only clears temperatureValid and keeps the last temperature; a number
             // sets both, truncated toward zero, so -3.7 stores -3.
             return liveValue(
                 d, a, -128, 127, {{QStringLiteral("invalid"), 0}},
                 [](DeviceModel& m, double v, bool special) {
                     m.live.temperatureValid = !special;
                     if (!special)
                         m.live.temperature = static_cast<std::int8_t>(v);
                 },
                 QStringLiteral("temp CELSIUS|invalid"));
         }},
        {QStringLiteral("balance"),
         [](SimDevice& d, const Args& a) {
             // As with temp, "invalid" keeps the previous balance and only marks it invalid.
             return liveValue(
                 d, a, -1e9, 1e9, {{QStringLiteral("invalid"), 0}},
                 [](DeviceModel& m, double v, bool special) {
                     m.live.balanceValid = !special;
                     if (!special)
                         m.live.balance = static_cast<float>(v);
                 },
                 QStringLiteral("balance VALUE|invalid"));
         }},
        {QStringLiteral("gsm"),
         [](SimDevice& d, const Args& a) {
             bool ok1 = false, ok2 = true;
             const int st = a.value(0).toInt(&ok1);
             // Without a second word sig is -1 and the stored signal is left unchanged; when
             // given, it must be 0..31.
             const int sig = a.size() > 1 ? a[1].toInt(&ok2) : -1;
             if (!ok1 || !ok2 || st < 0 || st > 255 || sig > 31 || (a.size() > 1 && sig < 0))
                 return fail(QStringLiteral("gsm STATE [SIGNAL 0..31]"));
             d.with([&](DeviceModel& m, FaultSet&) {
                 m.live.gsmState = static_cast<std::uint8_t>(st);
                 if (sig >= 0)
                     m.live.signal = static_cast<std::uint8_t>(sig);
             });
             return done();
         }},
        {QStringLiteral("inputflags"),
         [](SimDevice& d, const Args& a) {
             bool ok = false;
             // Base 0 lets the value be written in hex or octal too, e.g. "0x3".
             const int v = a.value(0).toInt(&ok, 0);
             if (!ok || v < 0 || v > 3)
                 return fail(
                     QStringLiteral("inputflags 0..3 (bit 0 = status bit 5, bit 1 = bit 6)"));
             d.with([&](DeviceModel& m, FaultSet&) {
                 // Bits 0 and 1 of the value move to bits 5 and 6: 3 stores 0x60, 1 stores 0x20.
                 m.live.inputFlags = static_cast<std::uint8_t>(v << 5);
             });
             return done();
         }},
        {QStringLiteral("identity"), identity},
        {QStringLiteral("foreign-tag"),
         [](SimDevice& d, const Args&) {
             d.with([](DeviceModel& m, FaultSet&) { m.setForeignConfigTag(); });
             return done();
         }},
        {QStringLiteral("restart"),
         [](SimDevice& d, const Args&) {
             // restartNow is called on the device directly, not through with.
             d.restartNow();
             return done();
         }},
    };
    return table;
}

} // namespace

SimCommandResult RunSimCommand(SimDevice& device, const QString& line) {
    // Words are split on single spaces with empty parts dropped, so repeated spaces are harmless;
    // tabs are not separators.
    QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Blank lines and lines whose first word starts with '#' succeed with no output, so command
    // scripts can carry comments.
    if (words.isEmpty() || words[0].startsWith(QLatin1Char('#')))
        return done();
    const QString name = words.takeFirst();
    const auto& table = handlers();
    const auto it = table.find(name);
    if (it == table.end())
        return fail(QStringLiteral("unknown command \"%1\"; \"help\" lists them").arg(name));
    // The handler receives only the words after the command name.
    return it->second(device, words);
}

// The analog input lines from AnalogInputCommandHelp are spliced in between the input line and the
// inputflags line.
QString SimCommandHelp() {
    return QStringLiteral(
        "Faults:\n"
        "  silent on|off                     answer nothing at all, not even the mode switch\n"
        "  unplug SECONDS                    answer nothing for a while (cable pulled)\n"
        "  noreply [CMDS] [after=N] [times=N]  no reply to these commands\n"
        "  short [CMDS] [bytes=N] [after=N] [times=N]  replies cut by N bytes (default 1)\n"
        "  badcheck [CMDS] [after=N] [times=N]  replies with a wrong check byte\n"
        "  badheader [CMDS] [after=N] [times=N] replies naming another command\n"
        "  ackstatus [CMDS] [status=N] [after=N] [times=N]  acknowledgements (of commands\n"
        "                                    and block writes) carry status N (default 3)\n"
        "      CMDS: command codes or names separated by commas (id=5, status=12,\n"
        "      clock=13, key=14, apply=15, restart=16, password=17, control=20,\n"
        "      read = every block read, write = every block write); none = all.\n"
        "      after=N lets N matching replies pass first; times=N spoils N replies.\n"
        "  password refuse|accept            refuse every password / check it again\n"
        "  writes refuse [STATUS]            refuse block writes with STATUS (default 3)\n"
        "  writes ignore                     acknowledge block writes but keep nothing\n"
        "  writes normal\n"
        "  clear                             remove every fault\n"
        "Controller:\n"
        "  password TEXT|-                   the controller's password ('-' = none)\n"
        "  identity KEY=VALUE ...            name= mod= hw=12.02 fw=01.02 bl=01.05 date=\n"
        "                                    country= imei= id=A,B,C,D bound=A,B,C,D\n"
        "  foreign-tag                       settings carry another configuration tag\n"
        "  restart                           restart now (silent for a while)\n"
        "Events:\n"
        "  key HEX16 [SECONDS]               present a touch key (default 5 s)\n"
        "  key off                           take the presented key away\n"
        "  input N on|off|pulse|value V      input 1..16 active, passive, briefly active,\n"
        "                                    or its measured value 0..4095\n") +
           AnalogInputCommandHelp() +
           QStringLiteral(
        "  inputflags 0..3                   validity bits 5 and 6 of status byte 41\n"
        "  output N on|off|pulse             output 1..7 (R1 R2 O1..O5)\n"
        "  perimeter N arm|disarm            perimeter 1..4\n"
        "  supply VOLTS                      main supply, e.g. 12.6\n"
        "  battery PERCENT|test|none\n"
        "  temp CELSIUS|invalid\n"
        "  gsm STATE [SIGNAL]                GSM state index, signal 0..31\n"
        "  balance VALUE|invalid\n"
        "Other:\n"
        "  status                            the live state, identity and faults\n"
        "  help                              this list\n");
}
