#pragma once

#include <deque>
#include <optional>
#include <string>

#include "lockstep/session/input_history.h"

namespace fizzwick::lockstep {

/// One player slot on the relay: whose it is, and what its player has sent for the ticks to come.
class RelaySeat {
public:
    /// Stays when the player drops, which keeps the slot for it.
    std::optional<std::string> userId;

    /// In tick order.
    void Add(const InputChange& change);

    /// The input for this tick. `late` says that the player's own has not arrived, so its last one stands in.
    PlayerInput Take(int tick, bool late);

    void ClearInputs();

    /// Counts a payload against the slot's allowance for the match; false once that is spent. The relay keeps every
    /// payload for those who join late, so there has to be one.
    bool Afford(const Payload& payload);

private:
    std::deque<InputChange> pending_;
    PlayerInput current_;
    size_t spent_ = 0;
};

}  // namespace fizzwick::lockstep
