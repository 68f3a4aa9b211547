#pragma once

#include <string_view>

#include "lockstep/session_config.h"
#include "lockstep/tick_inputs.h"

namespace fizzwick::lockstep {

/// Told what a relay confirms, so that its host can keep a record of each match and play it again. The relay numbers
/// its matches from 1. Calls come on the relay's thread, in the order of the events, and must not call back into it.
class RelayLog {
public:
    virtual ~RelayLog() = default;

    /// A match from its first frame, whose first confirmed tick comes after `firstTick`.
    virtual void Began(int match, const SessionConfig& config, ByteView runtimeConfig, int firstTick) = 0;
    /// A match that goes on from a snapshot, as a saved game does. Its seats and its end are told, but not its ticks:
    /// it cannot be played again from its inputs alone.
    virtual void Resumed(int match, const SessionConfig& config) = 0;
    /// The user takes the slot. A spectator's is told too.
    virtual void Seated(int match, int player, std::string_view userId, bool spectator) = 0;
    /// The next tick, as every peer gets it. Only of a match from its first frame.
    virtual void Confirmed(int match, const TickInputs& inputs) = 0;
    /// Nobody is left in it, or the room has gone.
    virtual void Ended(int match) = 0;
};

}  // namespace fizzwick::lockstep
