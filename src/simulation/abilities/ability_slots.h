#pragma once

// A bomber's two ability slots: all that an ability remembers from one tick to the next.

#include "simulation/grid/cell.h"

namespace fizzwick::Simulation {

/// Disabled is cooling down, Enabled is in effect.
enum class AbilityState : int32_t { Disabled, Ready, Enabled };

struct StunData {
    /// Seconds of wind-up left.
    FP Anticipation;
    FP StartSpeed;
    /// The dash has begun.
    bool isCharged = false;
    CellData LastPossibleCell;

    void Describe(auto& field) {
        field("Anticipation", Anticipation);
        field("StartSpeed", StartSpeed);
        field("isCharged", isCharged);
        field("LastPossibleCell", LastPossibleCell);
    }
};

struct JumpData {
    FP StartSpeed;
    Point TargetPoint;
    FPVector2 Forward;
    /// The obstacle, and the cell to land on.
    CellData NextCell;
    CellData AfterNextCell;

    void Describe(auto& field) {
        field("StartSpeed", StartSpeed);
        field("Forward", Forward);
        field("TargetPoint", TargetPoint);
        field("NextCell", NextCell);
        field("AfterNextCell", AfterNextCell);
    }
};

struct TriggerData {
    FP Delay;
    FP PassedDelayFrames;

    void Describe(auto& field) {
        field("Delay", Delay);
        field("PassedDelayFrames", PassedDelayFrames);
    }
};

struct AbilityTransientData {
    StunData Stun;
    JumpData Jump;
    TriggerData Trigger;

    void Describe(auto& field) {
        field("Stun", Stun);
        field("Jump", Jump);
        field("Trigger", Trigger);
    }
};

struct AbilityContainer {
    AssetRefAbilityData Ability;
    /// Seconds until Ready while Disabled; seconds left in effect while Enabled.
    FP Cooldown;
    /// The effect is over, and the next update ends it.
    bool Finished = false;
    AbilityState State = AbilityState::Disabled;
    /// The bomb that this slot placed or kicked.
    EntityRefBomb Bomb;
    /// Ticks from startFrame to the delayed effect.
    FP OffsetFrames;
    AbilityTransientData TransientData;
    /// A delayed effect is pending.
    bool WantToActivate = false;
    int32_t startFrame = 0;

    bool IsReady() const { return State == AbilityState::Ready; }
    bool IsActive() const { return State == AbilityState::Enabled; }

    /// Takes another ability, and forgets whatever the old one had under way. State and cooldown stay. An effect left
    /// pending would fire for the new ability, and a kick left pending at a round's end would refuse every later press.
    void Equip(AssetRefAbilityData ability) {
        Ability = ability;
        Finished = WantToActivate = false;
        Bomb = {};
        TransientData = {};
    }

    void Describe(auto& field) {
        field("Cooldown", Cooldown);
        field("Finished", Finished);
        field("State", State);
        field("OffsetFrames", OffsetFrames);
        field("WantToActivate", WantToActivate);
        field("startFrame", startFrame);
        field("Ability", Ability);
        field("Bomb", Bomb);
        field("TransientData", TransientData);
    }
};

struct Abilities {
    AbilityContainer A;
    AbilityContainer B;
    /// False from a swap until the button is let go.
    bool CanEquipNewAbility = false;
    /// Seconds for which a button has been held on a pick-up.
    FP EquipTimer;

    /// The slot in which this ability is in effect, if any.
    const AbilityContainer* FindActive(AssetRefAbilityData ability) const {
        if (A.IsActive() && A.Ability == ability) return &A;
        return B.IsActive() && B.Ability == ability ? &B : nullptr;
    }

    void Describe(auto& field) {
        field("CanEquipNewAbility", CanEquipNewAbility);
        field("EquipTimer", EquipTimer);
        field("A", A);
        field("B", B);
    }
};

}  // namespace fizzwick::Simulation
