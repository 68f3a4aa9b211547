/*
 * Date and time come from the system clock, elapsed time from the steady one, both in whole
 * microseconds.
 */
#include "base/clock.h"

namespace fizzwick {

UtcTime SystemClock::Now() const {
    return std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now());
}

Duration SystemClock::Elapsed() const {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start_);
}

}  // namespace fizzwick
