#include "lockstep/session_config.h"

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

void SessionConfig::Validate() const {
    ExpectWithin("PlayerCount", PlayerCount, 1, kMaxPlayers);
    ExpectWithin("UpdateFPS", UpdateFPS, 10, 120);
    ExpectWithin("RollbackWindow", RollbackWindow, 8, 120);
    ExpectWithin("ChecksumInterval", ChecksumInterval, 1, 3600);
}

}  // namespace fizzwick::lockstep
