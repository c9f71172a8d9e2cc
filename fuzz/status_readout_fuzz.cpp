// Fuzzes how the controller's live-state replies are read and written for the
// user: the 56-byte status block and the 12-byte key code block from any
// bytes, every text and gauge position made of them, and the analog readouts
// of any position on any scale. Promises checked: no crash; gauges within
// their ranges; the clock text (of two-digit bytes) and the key code keep their shape; and a scale
// end as the page shows it reads back as the very same float, in both decimal separators.
#include "pages/sensor_readout.h"
#include "status/status_block.h"
#include "status/status_text.h"
#include "texts/ui_texts.h"

#include <QByteArray>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}

void CheckStatus(const StatusBlock& s, const QStringList& gsmTexts, const QLocale& locale) {
    const auto bytes = s.clock();
    const QString clock = ControllerTimeText(bytes);
    // A byte is written as its tens then its units, so two digits up to 99.
    if (std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b <= 99; }))
        Require(clock.size() == 17, "the controller time is not dd.mm.yy hh:mm:ss");
    for (int n = 1; n <= 16; ++n)
        (void)s.inputValue(n);
    (void)s.inputStates();
    (void)s.inputValuesValid();
    Require(!GsmStateText(gsmTexts, s.gsmState()).isEmpty(), "a GSM state without a text");
    (void)BalanceText(s.balanceValid(), s.balance(), locale);
    const BatteryDisplay battery = BatteryDisplayFor(s.battery());
    Require(battery.bar >= 0 && battery.bar <= 100, "battery gauge out of range");
    const SupplyDisplay supply = SupplyDisplayFor(s.supply(), locale);
    Require(supply.bar >= 0 && supply.bar <= 165, "supply gauge out of range");
    (void)TemperatureDisplayFor(s.temperatureValid(), s.temperature());
    for (int p = 1; p <= 4; ++p) {
        const int mode = PerimeterMode(s.perimeterModes(), p);
        Require(mode >= 0 && mode <= 3, "perimeter mode out of range");
        (void)PerimeterModeText(mode);
    }
}

void CheckReadouts(int raw, float min, float max, const QLocale& locale) {
    (void)readout::volts(raw, locale);
    (void)readout::percent(raw, locale);
    (void)readout::rtd02(raw, locale);
    const double value = readout::onScale(min, max, raw);
    (void)readout::general(value, 3, locale);
    for (float end : {min, max}) {
        const QString text = readout::scaleText(end, locale);
        (void)readout::leadingNumber(text);
        if (!std::isfinite(end))
            continue;
        const std::optional<double> back = readout::parseNumber(text);
        Require(back.has_value(), "a shown scale end does not read as a number");
        Require(static_cast<float>(*back) == end, "a shown scale end reads back as another float");
        Require(static_cast<float>(readout::leadingNumber(text)) == end,
                "a stored scale text reads back as another float");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QStringList gsmTexts = UiTexts::russian().GsmStateTexts;
    static const QLocale locales[] = {QLocale(QLocale::Russian, QLocale::Russia), QLocale::c()};
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const StatusBlock status = StatusBlock::fromBytes(bytes);
    const KeyCodeBlock key = KeyCodeBlock::fromBytes(bytes.mid(kStatusBlockSize));
    const QString code = key.code();
    Require(code.size() == 16, "a key code is not 16 digits");
    for (QChar c : code)
        Require(c.isDigit() || (c >= u'A' && c <= u'F'), "a key code digit is not upper-case hex");
    (void)key.keyPresent();

    // A position and a scale from the bytes after both blocks.
    const QByteArray tail = bytes.mid(kStatusBlockSize + kKeyCodeBlockSize);
    int raw = 0;
    float ends[2] = {0.0f, 0.0f};
    if (tail.size() >= 2)
        raw = static_cast<std::uint8_t>(tail[0]) | (static_cast<std::uint8_t>(tail[1]) << 8);
    if (tail.size() >= 10)
        std::memcpy(ends, tail.constData() + 2, sizeof ends);
    for (const QLocale& locale : locales) {
        CheckStatus(status, gsmTexts, locale);
        CheckReadouts(raw, ends[0], ends[1], locale);
    }
    // Any text as a typed scale end.
    const QString typed = QString::fromLatin1(tail);
    (void)readout::parseNumber(typed);
    (void)readout::leadingNumber(typed);
    return 0;
}
