#pragma once

#include "match/session/session_input.h"

namespace fizzwick {

/// Fixed keys for every local player, for a scene without the menus and their bindings.
class SimpleInput : public SessionInput {
public:
    lockstep::PlayerInput PollInput(lockstep::PlayerRef player) override;
    Simulation::Direction PeekDirection(lockstep::PlayerRef player) const override;
};

}  // namespace fizzwick
