// A 32-bit time_t, as on 32-bit ARM, ends in January 2038 and would turn later dates into 1901.
// The C library offers its 64-bit time functions to a file built with these two; no time_t
// leaves this file, so it need not agree with the other files or libraries. Elsewhere they
// change nothing.
#define _FILE_OFFSET_BITS 64
#define _TIME_BITS 64

#include "base/Clock.h"

#include <ctime>

#include <fmt/format.h>

namespace dt {

std::int64_t Clock::NowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalTime Clock::Local() const {
    const std::int64_t ms = NowMs();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return {tm.tm_year + 1900,          tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
            static_cast<int>(ms % 1000)};
}

std::string Clock::Today() const {
    const LocalTime t = Local();
    return fmt::format("{:04}{:02}{:02}", t.year, t.month, t.day);
}

}  // namespace dt
