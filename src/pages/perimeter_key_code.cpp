#include "pages/perimeter_key_code.h"

namespace keycode {

std::uint64_t Parse(const QString& cellText) {
    const QString digits = cellText.trimmed();
    if (digits.isEmpty() || digits.size() > 16)
        return 0;
    std::uint64_t value = 0;
    for (const QChar c : digits) {
        const char32_t u = c.unicode();
        unsigned d = 0;
        if (u >= '0' && u <= '9')
            d = unsigned(u - '0');
        else if (u >= 'A' && u <= 'F')
            d = unsigned(u - 'A' + 10);
        else if (u >= 'a' && u <= 'f')
            d = unsigned(u - 'a' + 10);
        else
            return 0; // a blank inside, a letter beyond F: not a code
        value = (value << 4) | d;
    }
    return value;
}

Bytes ToBytes(std::uint64_t code) {
    Bytes b{};
    for (int n = 0; n < 8; ++n)
        b[std::size_t(n)] = std::uint8_t((code >> (56 - 8 * n)) & 0xFFu);
    return b;
}

QString Text(const Bytes& bytes) {
    QString s;
    for (const std::uint8_t b : bytes)
        s += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return s;
}

bool IsEmpty(const Bytes& bytes) {
    for (const std::uint8_t b : bytes)
        if (b != 0)
            return false;
    return true;
}

unsigned ParseProfile(const QString& cellText) {
    bool ok = false;
    const int n = cellText.trimmed().toInt(&ok, 10);
    // One digit 1..8 is what a person types; 10..15 only come from a load
    // (the four bits hold them) and are kept as they are.
    return ok && ((n >= 1 && n <= 8) || (n >= 10 && n <= 15)) ? unsigned(n) : 0u;
}

QString ProfileText(unsigned profile) {
    return profile == 0 ? QStringLiteral("-") : QString::number(profile);
}

} // namespace keycode
