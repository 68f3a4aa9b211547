#pragma once

// The abilities. Their times and speeds come from the upgrade rows of the match's configuration.

#include "simulation/abilities/ability_data.h"

namespace fizzwick::Simulation {

/// The empty slot: it is ready again at once.
struct DummyAbility final : AbilityData {
    bool Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
};

/// A wind-up, then a dash that stuns the first bomber in its way.
struct Stun final : AbilityData {
    /// The ID of its EventAbilityCustomEvent.
    enum Step { kDashStarted = 0, kHitBomber = 1, kHitWall = 2 };

    void Update(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
    bool Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
    bool DeActivate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;

private:
    void Dash(Frame& f, VuzoraVad& man, AbilityContainer& slot) const;
};

/// Leaps over one obstacle to the free cell behind it.
struct Jump final : DelayedAbility {
    FP JumpSpeed;

    void Update(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
    bool Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
    bool DeActivate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
    bool PerformAbilityAction(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
    void Members(JsonMembers& member) override;
};

/// Hides the bomber from the bots for a while.
struct Ghost final : AbilityData {
    bool Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
    bool DeActivate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
};

/// Keeps flames and stuns off for a while, but not the closing arena.
struct Shield final : AbilityData {
    bool Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
    bool DeActivate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
};

/// Raises a block in the empty cell ahead.
struct Build final : AbilityData {
    bool Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
    bool DeActivate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
};

/// Sends the bomb ahead sliding, or stops the one that still slides from the last kick.
struct KickBomb final : DelayedAbility {
    /// The ID of its EventAbilityCustomEvent.
    enum Outcome { kMissed = 0, kKicked = 1 };

    void Update(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
    bool Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
    bool PerformAbilityAction(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;

private:
    void KickAhead(Frame& f, VuzoraVad& man, AbilityContainer& slot) const;
};

struct BombPlacingAbility : AbilityData {
    int DetonationTimeInTicks = 0;

    void Members(JsonMembers& member) override;
};

/// Places a bomb that the bomber steers, standing still, until its flame has died down.
struct RemoteBomb final : BombPlacingAbility {
    void Update(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
    bool Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
    bool DeActivate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
};

/// The first press places a bomb; the second sets it off, after a delay.
struct TriggerBomb final : BombPlacingAbility {
    void Update(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
    bool Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
};

// No loadout or drop grants these two.

/// Lays a random power-up in the empty cell ahead.
struct SpawnPowerUp final : AbilityData {
    bool Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
};

struct Speedy final : AbilityData {
    FP AdditionalSpeed;

    bool Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
    bool DeActivate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const override;
    void Members(JsonMembers& member) override;
};

}  // namespace fizzwick::Simulation
