/*
 * Parses the console's input and demo commands and applies them to the model through device.with,
 * which hands over the DeviceModel and a FaultSet that these commands leave alone. Every argument
 * is checked before with is called, so a bad command changes nothing and returns a failure
 * carrying its usage text. Hold, volts and celsius set the input's level and freeze its motion,
 * wave and drift change only the motion, and type writes the sensor type into area 1.
 */
#include "model/input_commands.h"

#include "model/analog_inputs.h"

namespace {

SimCommandResult fail(const QString& text) {
    return {false, text};
}

const QString kUsage = QStringLiteral(
    "input N hold V|wave LOW HIGH SECONDS|drift|volts V|celsius T|type NAME, N = 1..16");

// Only integers 0..4095 pass; on failure out may still have been written, but the callers then
// ignore it.
bool rawValue(const QString& text, int& out) {
    bool ok = false;
    out = text.toInt(&ok);
    return ok && out >= 0 && out <= AnalogInputs::kFullScale;
}

} // namespace

std::optional<SimCommandResult> RunAnalogInputCommand(SimDevice& device, const QStringList& args) {
    const QString what = args.value(1);
    static const QStringList verbs{QStringLiteral("hold"),    QStringLiteral("wave"),
                                   QStringLiteral("drift"),   QStringLiteral("volts"),
                                   QStringLiteral("celsius"), QStringLiteral("type")};
    // A word that is not one of these verbs gives nullopt before N is even checked.
    if (!verbs.contains(what))
        return std::nullopt;
    bool ok = false;
    // N is 1-based on the console; i is the 0-based index.
    const int n = args.value(0).toInt(&ok);
    if (!ok || n < 1 || n > AnalogInputs::kCount)
        return fail(kUsage);
    const int i = n - 1;
    if (what == QLatin1String("hold")) {
        int v = 0;
        if (!rawValue(args.value(2), v))
            return fail(QStringLiteral("input N hold V, V = 0..4095"));
        device.with([&](DeviceModel& m, FaultSet&) {
            m.live.inputValue[i] = std::uint16_t(v);
            m.analog.hold(i);
        });
    } else if (what == QLatin1String("wave")) {
        int low = 0, high = 0;
        bool okSeconds = false;
        // Seconds are stored as whole milliseconds, truncated: 2.5 gives 2500.
        const double seconds = args.value(4).toDouble(&okSeconds);
        if (!rawValue(args.value(2), low) || !rawValue(args.value(3), high) || !okSeconds ||
            seconds <= 0)
            return fail(QStringLiteral("input N wave LOW HIGH SECONDS, LOW and HIGH 0..4095"));
        device.with([&](DeviceModel& m, FaultSet&) {
            m.analog.wave(i, low, high, qint64(seconds * 1000));
        });
    } else if (what == QLatin1String("drift")) {
        device.with([&](DeviceModel& m, FaultSet&) { m.analog.drift(i); });
    } else if (what == QLatin1String("volts") || what == QLatin1String("celsius")) {
        bool okNumber = false;
        const double x = args.value(2).toDouble(&okNumber);
        const bool volts = what == QLatin1String("volts");
        if (!okNumber || (volts && (x < 0 || x > 10)))
            return fail(volts ? QStringLiteral("input N volts V, V = 0..10")
                              : QStringLiteral("input N celsius T (an RTD-02 probe)"));
        // Volts scale linearly onto 0..4095 with rounding: 5 V gives int(2047.5 + 0.5) = 2048.
        // Celsius is not range-checked here and goes through Rtd02Raw, whose result stays within
        // 0..4095.
        const int raw = volts ? int(x * AnalogInputs::kFullScale / 10 + 0.5) : Rtd02Raw(x);
        device.with([&](DeviceModel& m, FaultSet&) {
            m.live.inputValue[i] = std::uint16_t(raw);
            m.analog.hold(i);
        });
    } else {
        const std::optional<int> type = ParseSensorType(args.value(2));
        if (!type)
            return fail(QStringLiteral("input N type disabled|discrete|analog|rtd02|rtd03"));
        device.with([&](DeviceModel& m, FaultSet&) { SetSensorType(m.area(1), i, *type); });
    }
    return SimCommandResult{};
}

SimCommandResult RunDemoCommand(SimDevice& device, const QStringList& args) {
    const QString what = args.value(0);
    if (what != QLatin1String("inputs") && what != QLatin1String("off"))
        return fail(QStringLiteral("demo inputs|off"));
    device.with([&](DeviceModel& m, FaultSet&) {
        for (int i = 0; i < AnalogInputs::kCount; ++i) {
            // "off" returns every input to drift, including any input set to hold or wave by other
            // commands.
            if (what == QLatin1String("off")) {
                m.analog.drift(i);
                continue;
            }
            // Different ranges and paces, so that no two inputs move alike.
            const int low = 200 + 60 * i;
            const int high = 3900 - 90 * (i % 5);
            m.analog.wave(i, low, high, 6000 + 1500 * qint64(i));
        }
    });
    return {};
}

QString AnalogInputCommandHelp() {
    return QStringLiteral(
        "  input N hold V                    measured value V exactly, without drift\n"
        "  input N wave LOW HIGH SECONDS     value sweeps LOW..HIGH and back each period\n"
        "  input N drift                     value drifts around its level again\n"
        "  input N volts V | celsius T       value of V volts (0..10) or of an RTD-02 at T\n"
        "  input N type disabled|discrete|analog|rtd02|rtd03\n"
        "                                    the sensor type in the controller's settings\n"
        "  demo inputs | demo off            every input sweeps at its own pace / stops\n");
}
