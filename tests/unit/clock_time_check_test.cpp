// The checks of the clock page's times: the typed controller time that the
// clock command sends, and a scheduler task's time.
#include "pages/clock_time_check.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

using clocktime::ClockBytes;
using clocktime::TimeFault;

struct TimeCase {
    const char* text;
    TimeFault fault;
    ClockBytes clock; // when accepted: year, month, day, hour, minute, second
};

TEST(ClockTimeCheck, ControllerTimesAreCheckedWhole) {
    const TimeCase cases[] = {
        {"05.03.24 10:15:30", TimeFault::None, {24, 3, 5, 10, 15, 30}},
        {"31.12.99 23:59:59", TimeFault::None, {99, 12, 31, 23, 59, 59}},
        {"01.01.00 00:00:00", TimeFault::None, {0, 1, 1, 0, 0, 0}},
        // Leap years: 2024 and 2000 have 29 February, 2023 and 2001 do not.
        {"29.02.24 12:00:00", TimeFault::None, {24, 2, 29, 12, 0, 0}},
        {"29.02.00 12:00:00", TimeFault::None, {0, 2, 29, 12, 0, 0}},
        {"29.02.23 12:00:00", TimeFault::Day, {}},
        {"29.02.01 12:00:00", TimeFault::Day, {}},
        // Days the month does not have.
        {"31.02.24 10:00:00", TimeFault::Day, {}},
        {"31.04.24 10:00:00", TimeFault::Day, {}},
        {"30.04.24 10:00:00", TimeFault::None, {24, 4, 30, 10, 0, 0}},
        {"32.01.24 10:00:00", TimeFault::Day, {}},
        // Zero is no day and no month.
        {"00.03.24 10:00:00", TimeFault::Day, {}},
        {"05.00.24 10:00:00", TimeFault::Month, {}},
        {"31.13.24 10:00:00", TimeFault::Month, {}},
        {"05.03.24 24:00:00", TimeFault::Hour, {}},
        {"05.03.24 10:60:00", TimeFault::Minute, {}},
        {"05.03.24 10:15:60", TimeFault::Second, {}},
        {"05.03.24 10:15:99", TimeFault::Second, {}},
        // The first faulty group decides: day before month before year ...
        {"00.00.24 99:99:99", TimeFault::Day, {}},
        {"05.13.24 99:00:00", TimeFault::Month, {}},
        // A group typed with one digit is that number, whichever side of it
        // the blank place holder stays (typing "5." leaves "5-"; the field
        // reports it right-aligned, "-5").
        {"-5.03.24 10:15:30", TimeFault::None, {24, 3, 5, 10, 15, 30}},
        {"5-.3-.24 9-:05:00", TimeFault::None, {24, 3, 5, 9, 5, 0}},
        {"-5.-3.24 -9:05:00", TimeFault::None, {24, 3, 5, 9, 5, 0}},
        {"05.03.-4 10:15:30", TimeFault::None, {4, 3, 5, 10, 15, 30}},
        {"05.03.24 10:15:-7", TimeFault::None, {24, 3, 5, 10, 15, 7}},
        {"-0.03.24 10:15:30", TimeFault::Day, {}},
        {"5-.13.24 10:15:30", TimeFault::Month, {}},
        // A group without any digit is missing; a place holder is never a sign.
        {"05.--.24 10:15:30", TimeFault::Month, {}},
        {"05.03.-- 10:15:30", TimeFault::Year, {}},
        {"05.03.24 --:15:30", TimeFault::Hour, {}},
        {"05.03.24 10:--:30", TimeFault::Minute, {}},
        {"05.03.24 10:15:--", TimeFault::Second, {}},
        {"05.03.24 1 :15:30", TimeFault::Hour, {}},
        {"--.--.-- --:--:--", TimeFault::Day, {}},
        {"05.03.24 10:15", TimeFault::Second, {}},
        {"", TimeFault::Day, {}},
    };
    for (const TimeCase& c : cases) {
        const clocktime::ControllerTime t =
            clocktime::CheckControllerTime(QString::fromUtf8(c.text));
        EXPECT_EQ(t.fault, c.fault) << c.text;
        if (c.fault == TimeFault::None) {
            EXPECT_EQ(t.clock, c.clock) << c.text;
        }
    }
}

TEST(ClockTimeCheck, EachFaultHasItsMessage) {
    const std::pair<TimeFault, const char*> messages[] = {
        {TimeFault::Day, "Не верно установлено число"},
        {TimeFault::Month, "Не верно установлен месяц"},
        {TimeFault::Year, "Не верно установлен год"},
        {TimeFault::Hour, "Не верно установлены часы"},
        {TimeFault::Minute, "Не верно установлены минуты"},
        {TimeFault::Second, "Не верно установлены секунды"},
    };
    for (const auto& [fault, text] : messages)
        EXPECT_EQ(clocktime::TimeFaultMessage(fault), QString::fromUtf8(text));
    EXPECT_TRUE(clocktime::TimeFaultMessage(TimeFault::None).isEmpty());
    EXPECT_EQ(clocktime::SetTimeCaption(), QStringLiteral("Установка времени и даты"));
    EXPECT_FALSE(clocktime::NothingTypedMessage().isEmpty());
}

TEST(ClockTimeCheck, PcClockBytes) {
    const QDateTime t(QDate(2024, 3, 5), QTime(10, 15, 30));
    EXPECT_EQ(clocktime::ClockBytesOf(t), (ClockBytes{24, 3, 5, 10, 15, 30}));
    EXPECT_EQ(clocktime::ClockBytesOf(QDateTime(QDate(2100, 1, 2), QTime(0, 0, 9))),
              (ClockBytes{0, 1, 2, 0, 0, 9}));
}

struct TaskCase {
    const char* text;
    int hour; // -1: refused
    int minute;
};

TEST(ClockTimeCheck, TaskTimesAreWholeAndWithinTheDay) {
    const TaskCase cases[] = {
        {"00:00", 0, 0},  {"23:59", 23, 59}, {"07:05", 7, 5},  {"12:30", 12, 30}, {"24:00", -1, 0},
        {"25:70", -1, 0}, {"23:60", -1, 0},  {"-7:--", -1, 0}, {"-7:30", -1, 0},  {"07:-5", -1, 0},
        {"--:--", -1, 0}, {"7:30", -1, 0},   {"", -1, 0},      {"07.30", -1, 0},  {"07:300", -1, 0},
    };
    for (const TaskCase& c : cases) {
        const auto t = clocktime::ParseTaskTime(QString::fromUtf8(c.text));
        if (c.hour < 0) {
            EXPECT_FALSE(t.has_value()) << c.text;
        } else {
            ASSERT_TRUE(t.has_value()) << c.text;
            EXPECT_EQ(t->hour, c.hour) << c.text;
            EXPECT_EQ(t->minute, c.minute) << c.text;
        }
    }
}

} // namespace
