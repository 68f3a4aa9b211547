#pragma once

// The bases of all abilities. An ability is a read-only asset: what it remembers lies in the slot that it is given.
// A slot goes from Ready to Enabled (in effect) to Disabled (cooling down) and back.

#include <vector>

#include "simulation/abilities/ability_slots.h"

namespace fizzwick::Simulation {

struct AbilityData : lockstep::AssetObject {
    /// Of its animation clips.
    FP clipAnimationFramerate = 30;
    bool ActivateWhileStunned = false;

    /// On every tick of a living bomber. Counts the cooldown, charges, and ends an effect whose time is up.
    virtual void Update(Frame& f, VuzoraVad& man, AbilityContainer& slot) const;
    /// From Ready to Enabled; false in any other state.
    virtual bool Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const;
    /// From Enabled to Disabled; false in any other state.
    virtual bool DeActivate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const;

    static void SetReady(Frame& f, const VuzoraVad& man, AbilityContainer& slot);
    /// Disabled without an event. The cooldown stays.
    static void Reset(AbilityContainer& slot);

    void Members(JsonMembers& member) override;

protected:
    /// In place of Update, for an effect that ends when it sets Finished rather than after a time.
    void UpdateUntilFinished(Frame& f, VuzoraVad& man, AbilityContainer& slot) const;

private:
    static void UpdateCooldown(const Frame& f, AbilityContainer& slot);
    static void CheckIfReadyAndSetReady(Frame& f, const VuzoraVad& man, AbilityContainer& slot);
};

/// Its effect comes at a point of its animation. Until then the slot stays Ready.
struct DelayedAbility : AbilityData {
    /// The length of each clip.
    std::vector<FP> animationFrames;
    /// The effect comes after this many clips.
    int actionAtEndOfAnimation = 1;

    virtual bool PerformAbilityAction(Frame& f, VuzoraVad& man, AbilityContainer& slot) const = 0;

    /// In ticks.
    FP CalcFramesUntilAction(int actionAtAnimation, int simulationRate) const;
    FP ConvertClipToSimulationFPS(int simulationRate, FP nFrames) const;

    void Members(JsonMembers& member) override;

protected:
    void BeginAnimation(Frame& f, const VuzoraVad& man, AbilityContainer& slot) const;
    /// Performs the action when its tick has come.
    void DelayedAction(Frame& f, VuzoraVad& man, AbilityContainer& slot) const;
};

}  // namespace fizzwick::Simulation
