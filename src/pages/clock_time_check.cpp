/*
 * Checks the two kinds of time text the clock page accepts, turns a valid controller time into the
 * six bytes of the clock command, and supplies the refusal texts. CheckControllerTime walks the
 * group table in order and reads each group with typedGroup, which first tries two digits and then
 * one digit beside the blank. It stops at the first group that is missing or out of range, and
 * only after all six pass does it check the day against the month's length. ParseTaskTime uses the
 * strict twoDigits, so a blank there refuses the time. ClockBytesOf builds the same byte order
 * from a QDateTime.
 */
#include "pages/clock_time_check.h"

#include <QCoreApplication>
#include <QDate>

namespace clocktime {

namespace {

// The two digits at `pos`, or nothing when either place holds anything else
// (a blank place holder, a sign, the end of the text).
std::optional<int> twoDigits(const QString& text, qsizetype pos) {
    // The bounds test comes before indexing: a group that would run past the end of a short text
    // is missing rather than read out of range.
    if (pos + 2 > text.size())
        return std::nullopt;
    const QChar a = text[pos];
    const QChar b = text[pos + 1];
    // Only the ASCII range '0'..'9' is accepted, so a blank, a sign or any other character refuses
    // the group.
    if (a < QLatin1Char('0') || a > QLatin1Char('9') || b < QLatin1Char('0') ||
        b > QLatin1Char('9'))
        return std::nullopt;
    // For example "07" gives 0 * 10 + 7 = 7.
    return (a.unicode() - '0') * 10 + (b.unicode() - '0');
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A group of the typed controller time: two digits, or one digit with the
// blank place holder before or after it.
std::optional<int> typedGroup(const QString& text, qsizetype pos) {
    // Two full digits are preferred; the one-digit forms are tried only when that fails.
    if (const std::optional<int> both = twoDigits(text, pos))
        return both;
    if (pos + 2 > text.size())
        return std::nullopt;
    const QChar a = text[pos];
    const QChar b = text[pos + 1];
    const QChar blank = QLatin1Char('-');
    // "5-" and "-5" both give 5, while "--" falls through to nothing, so the group counts as
    // missing.
    if (isDigit(a) && b == blank)
        return a.unicode() - '0';
    if (a == blank && isDigit(b))
        return b.unicode() - '0';
    return std::nullopt;
}

// One checked group: the fault it reports, where it starts in the text, its inclusive range
// lo..hi, and the index it fills in ClockBytes.
struct Group {
    TimeFault fault;
    qsizetype pos; // in "dd.mm.yy hh:mm:ss"
    int lo;
    int hi;
    int byte; // in the clock command
};

// In the order the groups are checked.
constexpr Group kGroups[] = {
    {TimeFault::Day, 0, 1, 31, 2},     {TimeFault::Month, 3, 1, 12, 1},
    {TimeFault::Year, 6, 0, 99, 0},    {TimeFault::Hour, 9, 0, 23, 3},
    {TimeFault::Minute, 12, 0, 59, 4}, {TimeFault::Second, 15, 0, 59, 5},
};

} // namespace

ControllerTime CheckControllerTime(const QString& text) {
    ControllerTime out;
    // The first failing group decides the fault, so "32.13.25 ..." reports the day, not the month.
    for (const Group& g : kGroups) {
        const std::optional<int> v = typedGroup(text, g.pos);
        if (!v || *v < g.lo || *v > g.hi) {
            out.fault = g.fault;
            return out;
        }
        // Bytes are placed by index, not by text order: the day goes to clock[2] because the
        // command carries year, month, day.
        out.clock[std::size_t(g.byte)] = static_cast<std::uint8_t>(*v);
    }
    // "31.04.25" passes 1..31, but April 2025 has 30 days, so the day is refused; "29.02.24"
    // passes because 2024 is a leap year. The bytes are filled even then, so only a None fault
    // makes them usable.
    const QDate month(2000 + out.clock[0], out.clock[1], 1);
    if (out.clock[2] > month.daysInMonth())
        out.fault = TimeFault::Day;
    return out;
}

QString TimeFaultMessage(TimeFault fault) {
    switch (fault) {
    case TimeFault::None:
        return {};
    case TimeFault::Day:
        return QCoreApplication::translate("clocktime", "Не верно установлено число");
    case TimeFault::Month:
        return QCoreApplication::translate("clocktime", "Не верно установлен месяц");
    case TimeFault::Year:
        return QCoreApplication::translate("clocktime", "Не верно установлен год");
    case TimeFault::Hour:
        return QCoreApplication::translate("clocktime", "Не верно установлены часы");
    case TimeFault::Minute:
        return QCoreApplication::translate("clocktime", "Не верно установлены минуты");
    case TimeFault::Second:
        return QCoreApplication::translate("clocktime", "Не верно установлены секунды");
    }
    // Reached only for a value outside the listed enumerators; it gives the same empty text as
    // None.
    return {};
}

QString SetTimeCaption() {
    return QCoreApplication::translate("clocktime", "Установка времени и даты");
}

QString NothingTypedMessage() {
    return QCoreApplication::translate("clocktime",
                                       "Время не введено. Введите дату и время в поле \"По часам "
                                       "контроллера\", затем нажмите \"Установить\".");
}

ClockBytes ClockBytesOf(const QDateTime& time) {
    const QDate d = time.date();
    const QTime t = time.time();
    // The year keeps only its last two digits (2025 gives 25), matching the 2000 + yy reading of a
    // typed time.
    return {static_cast<std::uint8_t>(d.year() % 100), static_cast<std::uint8_t>(d.month()),
            static_cast<std::uint8_t>(d.day()),        static_cast<std::uint8_t>(t.hour()),
            static_cast<std::uint8_t>(t.minute()),     static_cast<std::uint8_t>(t.second())};
}

std::optional<TaskTime> ParseTaskTime(const QString& text) {
    // The length must be exactly 5 with the colon at index 2: "9:30" is refused, "09:30" passes.
    if (text.size() != 5 || text[2] != QLatin1Char(':'))
        return std::nullopt;
    const std::optional<int> hour = twoDigits(text, 0);
    const std::optional<int> minute = twoDigits(text, 3);
    // "24:00" and "12:60" are refused by the upper limits.
    if (!hour || !minute || *hour > 23 || *minute > 59)
        return std::nullopt;
    return TaskTime{*hour, *minute};
}

} // namespace clocktime
