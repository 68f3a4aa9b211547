/*
 * Builds the list of systems and switches the round's part of it on and off. The first system
 * fills the globals that others rely on, and IntroSystem calls the two switches at the start and
 * end of a round. The initialization, pause and intro systems are in neither of them.
 */
#include "simulation/systems/system_setup.h"

#include "simulation/bots/bot_system.h"
#include "simulation/frame.h"
#include "simulation/systems/abilities_system.h"
#include "simulation/systems/bomb_systems.h"
#include "simulation/systems/closing_systems.h"
#include "simulation/systems/death_pinata_system.h"
#include "simulation/systems/movement_system.h"
#include "simulation/systems/round_systems.h"
#include "simulation/systems/tutorial_system.h"

namespace fizzwick::Simulation {
namespace {

class InitializationSystem final : public System {
public:
    void OnInit(Frame& f) override {
        // Keeps the low 32 bits of the seed and uses them for both halves of the session, so equal
        // seeds give equal random numbers.
        const auto seed = static_cast<uint32_t>(f.RuntimeConfig().Seed);
        f.Global().VVSettings = kSettings;
        f.Global().NewRNGSession = {seed, seed};
        f.Global().IsConveyorPrimaryDirection = true;
    }
};

/// Only holds its place in the list, on which the others' bits depend: a match is paused outside the simulation.
class PauseSystem final : public System {
public:
    void OnInit(Frame& f) override { f.SystemDisable<PauseSystem>(); }
};

}  // namespace

lockstep::SystemList<Frame> CreateSystems() {
    lockstep::SystemList<Frame> systems;
    // The order is part of the rules: movement runs before the bombs, and the round is judged
    // after them. Inserting a system shifts the bits of those behind it.
    systems.Add<InitializationSystem, PauseSystem, BotSystem, AbilitiesSystem, MovementSystem, DropSystem, BombSystem,
                MatchSystem, SuddenDeathSystem, BattleRoyaleSystem, DeathPinataSystem, TutorialSystem, IntroSystem>();
    return systems;
}

void Utility::EnableAllSystems(Frame& f) {
    f.LogInfo("Systems enabled {}", f.Number());
    f.SystemEnable<AbilitiesSystem, BotSystem, BombSystem, DeathPinataSystem, DropSystem, MatchSystem, MovementSystem,
                   TutorialSystem>();
    // One of the two closing systems is switched on, while DisableAllSystems switches off both.
    f.IsBattleRoyale() ? f.SystemEnable<BattleRoyaleSystem>() : f.SystemEnable<SuddenDeathSystem>();
}

// IntroSystem is left out, because its timers must run on to open the next round.
void Utility::DisableAllSystems(Frame& f) {
    f.SystemDisable<AbilitiesSystem, BotSystem, BombSystem, DeathPinataSystem, DropSystem, MatchSystem, MovementSystem,
                    BattleRoyaleSystem, SuddenDeathSystem, TutorialSystem>();
}

}  // namespace fizzwick::Simulation
