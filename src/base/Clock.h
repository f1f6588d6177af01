#pragma once
// Wall-clock time of the game. Everything that reads the date or stamps a time asks a Clock,
// so that a test can stand at any moment.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace dt {

struct LocalTime {
    int year, month, day, hour, minute, second, millisecond;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the Unix epoch.
    virtual std::int64_t NowMs() const;
    LocalTime Local() const;
    // The date as "yyyyMMdd".
    std::string Today() const;
    // Ticks of 100 ns since 0001-01-01, the unit of the millisecond stamps (ticks / 10000).
    std::int64_t Ticks() const { return NowMs() * 10000 + kEpochTicks; }
    // Milliseconds since 0001-01-01: the stamps that the game keeps, such as the last video's.
    std::int64_t StampMs() const { return Ticks() / 10000; }
    static constexpr std::int64_t kEpochTicks = 621355968000000000;
};

// A clock that stands still until moved. A server on threads of its own may read it while the
// thread that moves it does.
class ManualClock : public Clock {
public:
    explicit ManualClock(std::int64_t ms) : ms_(ms) {}
    std::int64_t NowMs() const override { return ms_; }
    void Set(std::int64_t ms) { ms_ = ms; }
    void Advance(std::int64_t ms) { ms_ += ms; }

private:
    std::atomic<std::int64_t> ms_;
};

}  // namespace dt
