/*
 * Turns control text into stored values: trimming, a strict signed decimal parse with a fallback,
 * a saturating scan for a leading number, and an IPv4 word packed from fixed text positions. The
 * last of these is built on the leading-number scan.
 */
#include "page_rules/field_text.h"

#include <algorithm>

namespace fieldtext {

QString trim(const QString& text, Trim rule) {
    qsizetype first = 0;
    qsizetype last = text.size();
    // With None the text is returned unchanged.
    if (rule == Trim::None)
        return text;
    // Every other rule strips leading control characters and blanks. Only Both also strips
    // trailing ones: "  ab " gives "ab".
    while (first < last && text[first].unicode() <= ' ')
        ++first;
    if (rule == Trim::Both)
        while (last > first && text[last - 1].unicode() <= ' ')
            --last;
    return text.mid(first, last - first);
}

int toIntOr(const QString& text, int fallback) {
    // Only an optional sign and decimal digits, nothing around them.
    if (text.isEmpty())
        return fallback;
    qsizetype i = (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-')) ? 1 : 0;
    // A lone sign such as "+" falls back.
    if (i == text.size())
        return fallback;
    for (qsizetype k = i; k < text.size(); ++k)
        if (text[k] < QLatin1Char('0') || text[k] > QLatin1Char('9'))
            return fallback;
    bool ok = false;
    // `toInt` still rejects out-of-range digits: "99999999999" passes the digit check but gives ok
    // false.
    const int v = text.toInt(&ok, 10);
    return ok ? v : fallback;
}

unsigned leadingNumber(const QString& text, qsizetype from) {
    // A negative `from` is treated as 0.
    qsizetype i = std::max<qsizetype>(from, 0);
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    unsigned long long v = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        v = std::min<unsigned long long>(v * 10 + (text[i].unicode() - '0'), 0xFFFFFFFFull);
    return static_cast<unsigned>(v);
}

std::uint32_t ipv4FromMaskedText(const QString& text) {
    std::uint32_t v = 0;
    for (int pos : {0, 4, 8, 12})
        v = (v << 8) | std::min(leadingNumber(text, pos), 255u);
    return v;
}

} // namespace fieldtext
