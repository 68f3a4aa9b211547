#pragma once

#include <atomic>
#include <chrono>

namespace fizzwick {

using Duration = std::chrono::microseconds;
using UtcTime = std::chrono::sys_time<Duration>;

constexpr double ToSeconds(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

constexpr Duration FromSeconds(double seconds) {
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

/// Where time comes from. Nothing else asks the system, so that tests can run on virtual time. Safe on any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// The date and time. It can jump, so never measure with it.
    virtual UtcTime Now() const = 0;

    /// Time since the clock was made. It never goes back.
    virtual Duration Elapsed() const = 0;
};

class SystemClock final : public Clock {
public:
    UtcTime Now() const override;
    Duration Elapsed() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Stands still until it is told to move.
class ManualClock final : public Clock {
public:
    /// A Wednesday noon: far from the daily and the weekly reset.
    static constexpr UtcTime kDefaultStart =
        std::chrono::sys_days(std::chrono::year(2027) / 1 / 6) + std::chrono::hours(12);

    explicit ManualClock(UtcTime start = kDefaultStart) : start_(start) {}

    UtcTime Now() const override { return start_.load() + Elapsed(); }
    Duration Elapsed() const override { return Duration(elapsed_.load()); }

    void Advance(Duration duration) { elapsed_ += duration.count(); }

    /// Changes the date without time passing.
    void SetNow(UtcTime now) { start_ = now - Elapsed(); }

private:
    std::atomic<UtcTime> start_;
    std::atomic<Duration::rep> elapsed_ = 0;
};

}  // namespace fizzwick
