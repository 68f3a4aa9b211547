#include "lockstep/session_config.h"

#include <algorithm>

#include "base/error.h"
#include "lockstep/player.h"

namespace fizzwick::lockstep {
namespace {

void ExpectWithin(std::string_view name, int value, int min, int max) {
    if (value < min || value > max) {
        throw FormatError("session configuration: {} is {}, not within {} to {}", name, value, min, max);
    }
}

}  // namespace

int SessionConfig::TicksIn(Duration time) const {
    // A sixtieth of a second is no whole number of microseconds; rounded down, it must still count as one tick.
    const int64_t ticks = (time + Duration(1)) * UpdateFPS / std::chrono::seconds(1);
    return static_cast<int>(std::clamp<int64_t>(ticks, 0, kMaxTick));
}

double SessionConfig::FractionOfTick(Duration time, int ticks) const {
    return std::clamp(ToSeconds(time) * UpdateFPS - ticks, 0.0, 1.0);
}

void SessionConfig::Validate() const {
    ExpectWithin("PlayerCount", PlayerCount, 1, kMaxPlayers);
    ExpectWithin("UpdateFPS", UpdateFPS, 10, 120);
    ExpectWithin("RollbackWindow", RollbackWindow, 8, 120);
    ExpectWithin("ChecksumInterval", ChecksumInterval, 1, 3600);
}

}  // namespace fizzwick::lockstep
