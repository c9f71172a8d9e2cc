#pragma once
// The checks of the clock page's times: the controller time the user typed
// ("dd.mm.yy hh:mm:ss"), which the clock command sends, and the time of a
// scheduler task ("HH:MM"). A blank place holder in either is a missing
// digit: such a time is incomplete and refused.
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace clocktime {

// What the clock command carries: year within the century, month, day, hour,
// minute, second.
using ClockBytes = std::array<std::uint8_t, 6>;

// The first group of a typed controller time that is missing a digit or out
// of its range, in the order day, month, year, hour, minute, second. A day
// the month does not have (31.04, 29.02 of a common year) is a wrong day.
enum class TimeFault : std::uint8_t { None, Day, Month, Year, Hour, Minute, Second };

struct ControllerTime {
    TimeFault fault = TimeFault::None;
    ClockBytes clock{}; // valid when fault is None
};

// Checks a controller time in the form "dd.mm.yy hh:mm:ss"; the year is
// 2000 + yy. A group typed with one digit is that number, whichever side of
// the digit the blank place holder '-' stands ("5-" and "-5" are 05); a group
// without a digit is missing.
ControllerTime CheckControllerTime(const QString& text);
// The message that refuses it ("Не верно установлен месяц"); empty for None.
QString TimeFaultMessage(TimeFault fault);
// The caption of those messages.
QString SetTimeCaption();
// What "Установить" says when the user typed no time to set.
QString NothingTypedMessage();

// The PC clock as the clock command carries it.
ClockBytes ClockBytesOf(const QDateTime& time);

struct TaskTime {
    int hour = 0;
    int minute = 0;
};
// A task time the user typed: "HH:MM", both groups complete, 00:00 to 23:59.
std::optional<TaskTime> ParseTaskTime(const QString& text);

} // namespace clocktime
