#pragma once

#include "simulation/grid/direction.h"
#include "simulation/types.h"

namespace fizzwick::Simulation {

/// One player's input for one tick. It travels as lockstep::PackInput makes it, with one bit for each button. The rules
/// read the direction, Drop, AbilityA and AbilityB.
///
///     Input input{.Direction = Direction::Up | Direction::Left, .Drop = true};
struct Input {
    static constexpr int MAX_COUNT = lockstep::kMaxPlayers;

    DirectionByte Direction;
    Button SwitchAbilityA;
    Button SwitchAbilityB;
    Button Drop;
    Button Pause;
    Button AbilityA;
    Button AbilityB;
    bool DropBomb = false;

    void Describe(auto& field) {
        field("Direction", Direction.Bits);
        field("DropBomb", DropBomb);
        field("SwitchAbilityA", SwitchAbilityA);
        field("SwitchAbilityB", SwitchAbilityB);
        field("Drop", Drop);
        field("Pause", Pause);
        field("AbilityA", AbilityA);
        field("AbilityB", AbilityB);
    }
};

}  // namespace fizzwick::Simulation
