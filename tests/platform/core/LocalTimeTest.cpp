/*
 * Compares GetLocalTime with the std::chrono calendar, switching the process to UTC for the
 * reading so that both describe the same hour.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/core/LocalTime.h"

TEST(LocalTime, FieldsMatchTheCalendar)
{
    using namespace std::chrono;
    const char* saved = std::getenv("TZ");
    // Copied, because the setenv below may invalidate the pointer from getenv.
    const std::string previous = saved ? saved : "";
    setenv("TZ", "UTC", 1);
    tzset();
    SYSTEMTIME time{};
    sys_time<hours> hour;
    for (;;) {  // taken again when an hour ends in between
        hour = floor<hours>(system_clock::now());
        GetLocalTime(&time);
        // Equal hours before and after prove that the reading lies in that hour, so date and hour
        // can be compared exactly.
        if (floor<hours>(system_clock::now()) == hour)
            break;
    }
    // A variable that was not set before is removed again.
    saved ? setenv("TZ", previous.c_str(), 1) : unsetenv("TZ");
    tzset();
    const auto day = floor<days>(hour);
    const year_month_day date(day);
    EXPECT_EQ(time.wYear, static_cast<int>(date.year()));
    EXPECT_EQ(time.wMonth, static_cast<unsigned>(date.month()));
    EXPECT_EQ(time.wDay, static_cast<unsigned>(date.day()));
    EXPECT_EQ(time.wDayOfWeek, weekday(day).c_encoding());
    EXPECT_EQ(time.wHour, (hour - day).count());
    EXPECT_LT(time.wMinute, 60);
    EXPECT_LT(time.wMilliseconds, 1000);
}
