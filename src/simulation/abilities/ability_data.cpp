/*
 * Runs the cycle that the abilities share, with all changing values in the slot. An update first
 * counts the cooldown, then either charges a Disabled slot or ends an Enabled one, never both in
 * one tick. A delayed ability adds a second track beside the state: BeginAnimation notes the start
 * and the offset, and DelayedAction performs the effect once that time has come.
 */
#include "simulation/abilities/ability_data.h"

#include "simulation/frame.h"

namespace fizzwick::Simulation {

void AbilityData::Update(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    UpdateCooldown(f, slot);
    if (slot.State == AbilityState::Disabled) {
        CheckIfReadyAndSetReady(f, man, slot);
    } else if (slot.IsActive() && slot.Cooldown <= 0) {
        DeActivate(f, man, slot);
    }
}

void AbilityData::UpdateUntilFinished(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    UpdateCooldown(f, slot);
    if (slot.State == AbilityState::Disabled) {
        // Cooldown goes on counting here while the effect lasts, but it has no say in when the
        // effect ends.
        CheckIfReadyAndSetReady(f, man, slot);
    } else if (slot.IsActive() && slot.Finished) {
        DeActivate(f, man, slot);
    }
}

bool AbilityData::Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    if (!slot.IsReady()) return false;
    slot.State = AbilityState::Enabled;
    f.Events().AbilityActivated(this, man.EntityRef());
    return true;
}

bool AbilityData::DeActivate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    if (!slot.IsActive()) return false;
    // Reset leaves Cooldown alone. An override that wants a wait must set it, or a slot whose time
    // has run out is charged again on the next update.
    Reset(slot);
    f.Events().AbilityDeactivated(this, man.EntityRef());
    return true;
}

void AbilityData::SetReady(Frame& f, const VuzoraVad& man, AbilityContainer& slot) {
    slot.Cooldown = 0;
    slot.State = AbilityState::Ready;
    f.Events().AbilityCharged(slot.Ability, man.EntityRef());
}

void AbilityData::Reset(AbilityContainer& slot) {
    slot.Finished = false;
    slot.State = AbilityState::Disabled;
}

void AbilityData::UpdateCooldown(const Frame& f, AbilityContainer& slot) {
    if (slot.Cooldown > 0) slot.Cooldown -= f.DeltaTime();
}

void AbilityData::CheckIfReadyAndSetReady(Frame& f, const VuzoraVad& man, AbilityContainer& slot) {
    if (slot.Cooldown <= 0) SetReady(f, man, slot);
}

void AbilityData::Members(JsonMembers& member) {
    member("clipAnimationFramerate", clipAnimationFramerate);
    member("ActivateWhileStunned", ActivateWhileStunned);
}

FP DelayedAbility::CalcFramesUntilAction(int actionAtAnimation, int simulationRate) const {
    FP frames = 0;
    // A count beyond the last clip simply adds up all clips. With clips of 10 and 20 frames and a
    // count of 1, the sum is 10; at 30 clip frames and 60 ticks a second, that becomes 60 / 30 *
    // 10 = 20 ticks.
    for (int clip = 0; clip < actionAtAnimation && clip < std::ssize(animationFrames); ++clip) {
        frames += animationFrames[clip];
    }
    return ConvertClipToSimulationFPS(simulationRate, frames);
}

FP DelayedAbility::ConvertClipToSimulationFPS(int simulationRate, FP nFrames) const {
    // Avoids a division by zero; the effect is then due at once.
    if (clipAnimationFramerate == 0) return 0;
    return FP(simulationRate) / clipAnimationFramerate * nFrames;
}

void DelayedAbility::BeginAnimation(Frame& f, const VuzoraVad& man, AbilityContainer& slot) const {
    slot.WantToActivate = true;
    slot.startFrame = f.Number();
    slot.OffsetFrames = CalcFramesUntilAction(actionAtEndOfAnimation, f.SimulationRate());
    f.Events().AbilityActivated(this, man.EntityRef());
}

// Once it is due, rather than on the due tick alone: the first check comes a tick after the press, so an effect due at
// once, or between two ticks, would never come and leave the bomber waiting for good.
void DelayedAbility::DelayedAction(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    // Pressed on tick 100 with an offset of 20, the action is performed on tick 119, where
    // Number() + 1 reaches 120.
    if (!slot.WantToActivate || FP(f.Number() + 1) < slot.OffsetFrames + slot.startFrame) return;
    PerformAbilityAction(f, man, slot);
    slot.WantToActivate = false;
}

void DelayedAbility::Members(JsonMembers& member) {
    AbilityData::Members(member);
    member("animationFrames", animationFrames);
    member("actionAtEndOfAnimation", actionAtEndOfAnimation);
}

}  // namespace fizzwick::Simulation
