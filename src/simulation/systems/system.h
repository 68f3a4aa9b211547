#pragma once

#include "lockstep/systems.h"
#include "simulation/grid/cell.h"

namespace fizzwick::Simulation {

/// The base of the game's systems, with the signals by which they tell one another things. A signal reaches the
/// systems that are switched on, at once and in the order of their list: `f.Signal(&System::OnRoundStarted)`.
class System : public lockstep::SystemBase<Frame> {
public:
    virtual void OnPlayerDataSet(Frame&, PlayerRef) {}
    virtual void OnPlayerDeceased(Frame&) {}
    virtual void OnRoundStarted(Frame&) {}
    virtual void OnRoundFinished(Frame&) {}

    // Before the creator has filled the slot.
    virtual void OnEntityCreated(Frame&, const Entity&) {}
    virtual void OnVuzoraVadCreated(Frame&, const VuzoraVad&) {}
    virtual void OnBombCreated(Frame&, const Bomb&) {}
    // At the end of the tick, as the slot is freed. Bombers are never destroyed.
    virtual void OnBombDestroy(Frame&, const Bomb&) {}
    virtual void OnEntityDestroy(Frame&, const Entity&) {}

    virtual void TutorialPhaseSet(Frame&) {}
    virtual void PowerUpCollected(Frame&, PlayerRef) {}
    // Only in the tutorial, in place of what a flame does.
    virtual void BombKilledPlayer(Frame&, EntityRefBomb, PlayerRef) {}
    virtual void BombDestroyedCell(Frame&, EntityRefBomb, const CellData&) {}
};

}  // namespace fizzwick::Simulation
