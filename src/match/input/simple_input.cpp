/*
 * Reads fixed keys straight from the keyboard, with no state of its own. The player argument
 * affects nothing, so each player polled gets the same input.
 */
#include "match/input/simple_input.h"

#include "engine/input.h"

namespace fizzwick {

using Simulation::Direction;

lockstep::PlayerInput SimpleInput::PollInput(lockstep::PlayerRef player) {
    const RawInput& keys = RawInput::Current();
    // The ability switches are not set here and keep their defaults.
    return Repeatable({.Direction = PeekDirection(player),
                       .Drop = keys.IsHeld(Key::Space),
                       .Pause = keys.IsHeld(Key::Escape),
                       .AbilityA = keys.IsHeld(Key::U),
                       .AbilityB = keys.IsHeld(Key::I)});
}

Direction SimpleInput::PeekDirection(lockstep::PlayerRef) const {
    const auto held = [](Key key, Direction direction) {
        return RawInput::Current().IsHeld(key) ? direction : Direction::None;
    };
    // Directions are combined as flags: W and A together give Up | Left, and opposite keys are
    // both passed on.
    return held(Key::A, Direction::Left) | held(Key::D, Direction::Right) | held(Key::S, Direction::Down) |
           held(Key::W, Direction::Up);
}

}  // namespace fizzwick
