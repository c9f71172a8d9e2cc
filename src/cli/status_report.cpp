/*
 * Reads the controller's status block over the link and renders it two ways: readable lines that
 * use the Russian UI texts for output names and GSM state, and a JSON object with English keys and
 * raw numbers. Both renderers decode the same StatusBlock fields: bit masks for input states and
 * outputs, packed perimeter modes, a battery byte whose values above 100 mean something other than
 * a charge, and validity flags for temperature and balance. Only a block filled by a successful
 * ReadStatusBlock holds the controller's data.
 */
#include "cli/status_report.h"

#include "cli/terminal_host.h"
#include "ops/transfer_steps.h"
#include "status/status_block.h"
#include "status/status_text.h"
#include "texts/ui_texts.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <cmath>

namespace {

QString onOff(bool on) {
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

} // namespace

LinkOutcome ReadStatusBlock(TerminalHost& host, StatusBlock& block) {
    // The zero-filled buffer is exactly one block long and is parsed only when the transaction
    // succeeds, so a failed read leaves the caller's block as it was.
    QByteArray bytes(kStatusBlockSize, '\0');
    const LinkOutcome read = ops::RunCommand(host, TransactionKind::ReadStatus,
                                             reinterpret_cast<std::uint8_t*>(bytes.data()),
                                             kStatusBlockSize, ops::HostStatus(host))
                                 .outcome;
    if (read == LinkOutcome::Success)
        block = StatusBlock::fromBytes(bytes);
    return read;
}

QStringList StatusLines(const StatusBlock& s) {
    const UiTexts texts = UiTexts::russian();
    QStringList lines;

    lines << QStringLiteral("clock: %1").arg(ControllerTimeText(s.clock()));
    // Input n is bit n-1 of the state mask: with mask 0x0005, inputs 1 and 3 are active and the
    // rest normal.
    for (int n = 1; n <= 16; ++n)
        lines << QStringLiteral("input %1: value %2, %3")
                     .arg(n)
                     .arg(s.inputValue(n))
                     .arg((s.inputStates() >> (n - 1)) & 1u ? QStringLiteral("active")
                                                            : QStringLiteral("normal"));
    lines << QStringLiteral("input values valid: %1")
                 .arg(s.inputValuesValid() ? QStringLiteral("yes") : QStringLiteral("no"));
    // Bit k of the output mask belongs to output k; the seven names come from the UI texts in the
    // same order.
    for (int k = 0; k < 7; ++k)
        lines << QStringLiteral("%1: %2").arg(texts.OutputNames.at(k),
                                              onOff((s.outputStates() >> k) & 1u));
    for (int p = 1; p <= 4; ++p) {
        const QString mode = PerimeterModeText(PerimeterMode(s.perimeterModes(), p));
        // An empty mode text is printed as a dash.
        lines << QStringLiteral("perimeter %1: %2").arg(p).arg(mode.isEmpty() ? "-" : mode);
    }
    lines << QStringLiteral("supply: %1").arg(SupplyDisplayFor(s.supply()).text);
    const BatteryDisplay battery = BatteryDisplayFor(s.battery());
    // simplified() folds the message's line breaks and runs of spaces into single spaces so it
    // fits on this one line.
    lines << QStringLiteral("battery: %1 %2").arg(battery.percent, battery.message.simplified());
    const TemperatureDisplay temperature =
        TemperatureDisplayFor(s.temperatureValid(), s.temperature());
    lines << QStringLiteral("temperature: %1")
                 .arg(temperature.value.isEmpty() ? QStringLiteral("-") : temperature.value);
    lines << QStringLiteral("gsm: %1").arg(GsmStateText(texts.GsmStateTexts, s.gsmState()));
    lines << QStringLiteral("signal: %1 of 31").arg(s.signalLevel());
    const QString balance = BalanceText(s.balanceValid(), s.balance());
    lines << (balance.isEmpty() ? QStringLiteral("balance: -") : balance);
    return lines;
}

QJsonObject StatusJson(const StatusBlock& s) {
    const UiTexts texts = UiTexts::russian();
    const auto c = s.clock();
    // The year is stored as an offset from 2000; an impossible date or time gives an invalid
    // QDateTime, which becomes null in the JSON.
    const QDateTime clock(QDate(2000 + c[0], c[1], c[2]), QTime(c[3], c[4], c[5]));
    QJsonArray inputs;
    for (int n = 1; n <= 16; ++n)
        inputs.append(QJsonObject{{"number", n},
                                  {"value", int(s.inputValue(n))},
                                  {"active", bool((s.inputStates() >> (n - 1)) & 1u)}});
    // Relays 1 and 2, then outputs 1..5, as the pages name them.
    QJsonArray outputs;
    for (int k = 0; k < 7; ++k)
        outputs.append(QJsonObject{{"id", k < 2 ? QStringLiteral("relay%1").arg(k + 1)
                                                : QStringLiteral("output%1").arg(k - 1)},
                                   {"name", texts.OutputNames.at(k)},
                                   {"on", bool((s.outputStates() >> k) & 1u)}});
    static const char* const kModes[] = {"observation", "changing", "armed"};
    QJsonArray perimeters;
    for (int p = 1; p <= 4; ++p) {
        const int mode = PerimeterMode(s.perimeterModes(), p);
        const QString text = PerimeterModeText(mode);
        perimeters.append(QJsonObject{
            {"number", p},
            {"mode", mode < 3 ? QJsonValue(kModes[mode]) : QJsonValue(QJsonValue::Null)},
            {"text", text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text)}});
    }
    const std::uint8_t battery = s.battery();
    QJsonObject batteryJson{
        {"state", battery <= 100 ? "connected" : (battery == 254 ? "testing" : "absent")},
        {"percent", battery <= 100 ? QJsonValue(int(battery)) : QJsonValue(QJsonValue::Null)}};
    const QJsonValue null(QJsonValue::Null);
    return QJsonObject{
        {"clock", clock.isValid() ? QJsonValue(clock.toString(Qt::ISODate)) : null},
        {"inputs", inputs},
        {"inputValuesValid", s.inputValuesValid()},
        {"outputs", outputs},
        {"perimeters", perimeters},
        {"supplyVolts", s.supply() / 10.0},
        {"battery", batteryJson},
        {"temperature", s.temperatureValid() ? QJsonValue(int(s.temperature())) : null},
        {"gsm", QJsonObject{{"state", int(s.gsmState())},
                            {"text", GsmStateText(texts.GsmStateTexts, s.gsmState())}}},
        {"signal", s.signalLevel()},
        // Two decimals, as the page shows it (the block carries a float).
        {"balance", s.balanceValid() ? QJsonValue(std::round(s.balance() * 100.0) / 100.0) : null},
    };
}
