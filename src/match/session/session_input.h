#pragma once

#include "engine/scene.h"
#include "lockstep/player.h"
#include "simulation/input.h"

namespace fizzwick {

/// Base of the component that sessions ask for their local players' input. The one enabled last is asked.
class SessionInput : public Component {
public:
    /// Empty without one; the players then stand still.
    static Ref<SessionInput> Current();

    /// Once for each tick and local player.
    virtual lockstep::PlayerInput PollInput(lockstep::PlayerRef player) = 0;

    /// Where the player steers at this moment, for drawing between two ticks.
    virtual Simulation::Direction PeekDirection(lockstep::PlayerRef player) const = 0;

    /// As an input that stands in for the next one while that is late.
    static lockstep::PlayerInput Repeatable(const Simulation::Input& input);

protected:
    void OnEnable() override;
};

}  // namespace fizzwick
