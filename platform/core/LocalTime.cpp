#include "platform/core/LocalTime.h"

#include <chrono>
#include <ctime>

void GetLocalTime(SYSTEMTIME* time)
{
    if (!time)
        return;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    *time = SYSTEMTIME{static_cast<WORD>(local.tm_year + 1900), static_cast<WORD>(local.tm_mon + 1),
                       static_cast<WORD>(local.tm_wday),       static_cast<WORD>(local.tm_mday),
                       static_cast<WORD>(local.tm_hour),       static_cast<WORD>(local.tm_min),
                       static_cast<WORD>(local.tm_sec),        static_cast<WORD>(milliseconds)};
}
