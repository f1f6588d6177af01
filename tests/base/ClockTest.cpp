#include "base/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace dt {
namespace {

// Sets the process's time zone for one test and puts back the one it had.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        if (const char* was = std::getenv("TZ")) was_ = was;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneScope() {
        if (was_)
            ::setenv("TZ", was_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    std::optional<std::string> was_;
};

// Moments before and after January 2038, where a 32-bit time_t ends, read in zones with and
// without summer time.
TEST(Clock, ReadsTheLocalDateAndTimeOfAnyMoment) {
    struct Case {
        const char* zone;
        std::int64_t ms;
        LocalTime local;
        const char* today;
    };
    const Case cases[] = {
        {"UTC0", 1798543542123, {2026, 12, 29, 11, 25, 42, 123}, "20261229"},
        {"UTC0", 2147483648000, {2038, 1, 19, 3, 14, 8, 0}, "20380119"},
        {"CST-8", 2214158400000, {2040, 3, 1, 4, 0, 0, 0}, "20400301"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 2256292800000, {2041, 7, 1, 14, 0, 0, 0}, "20410701"},
    };
    for (const Case& c : cases) {
        const ZoneScope zone(c.zone);
        const ManualClock clock(c.ms);
        const LocalTime t = clock.Local();
        const auto fields = [](const LocalTime& l) {
            return std::vector<int>{l.year, l.month, l.day, l.hour, l.minute, l.second, l.millisecond};
        };
        EXPECT_EQ(fields(t), fields(c.local)) << c.zone << " " << c.ms;
        EXPECT_EQ(clock.Today(), c.today) << c.zone << " " << c.ms;
    }
}

}  // namespace
}  // namespace dt
