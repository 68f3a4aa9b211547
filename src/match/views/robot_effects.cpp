/*
 * Shows a robot's effects in answer to the simulation's events. Ability events go through Cue(),
 * which looks for the cues that name the ability, the moment and the step; collecting, switching,
 * a reset and a victory have one fixed effect each. An effect is left at the robot's place or hung
 * under its node. Those that must end with the ability are also kept in lasting_, until a
 * deactivation, the robot's death or the end of the round destroys them.
 */
#include "match/views/robot_effects.h"

#include "engine/render.h"
#include "engine/scene.h"
#include "framework/assets/asset_wrappers.h"

namespace fizzwick {

using namespace Simulation;

void AbilityCue::Describe(Fields& fields) {
    fields.Required("ability", ability);
    fields.Optional("when", when);
    fields.Optional("step", step);
    fields.Required("effect", effect);
    fields.Optional("stay", stay);
}

void RobotEffects::Describe(Fields& fields) {
    fields.Required("cues", cues_);
    fields.Required("arrival", arrival_);
    fields.Required("collected", collected_);
    fields.Required("switched", switched_);
    fields.Required("won", won_);
}

void RobotEffects::OnEnable() {
    ListenToOwn<EventAbilityActivated>(&RobotEffects::OnActivated);
    ListenToOwn<EventAbilityDeactivated>(&RobotEffects::OnDeactivated);
    ListenToOwn<EventAbilityCustomEvent>(&RobotEffects::OnStep);
    ListenToOwn<EventPowerUpCollected>(&RobotEffects::OnPowerUpCollected);
    ListenToOwn<EventPlayerSwitchedAbility>(&RobotEffects::OnSwitchedAbility);
    ListenToOwn<EventVuzoraVadReset>(&RobotEffects::OnReset);
    ListenToOwn<EventVuzoraVadDeceased>(&RobotEffects::EndLasting);
    // Heard by every robot, since each has its own lasting effects to end; only the one whose
    // player won then spawns won_.
    Listen(SimulationEvent<EventRoundFinished>(), [this](const EventRoundFinished& e) {
        EndLasting();
        if (e.Winner == Robot().Player()) Spawn(won_);
    });
}

/// At the robot's place in the frame: when a round opens, its node has yet to get there.
Ref<Node> RobotEffects::Spawn(const Ref<Node>& effect) const {
    return Instantiate(effect, {ToWorld(Robot().Position()), GetNode().Rotation()});
}

void RobotEffects::Cue(AssetRefAbilityData ability, AbilityCue::Moment when, int step) {
    // Cues name abilities by GUID, the events by asset reference, so the reference is looked up
    // first.
    const std::string& guid = CurrentFrame().Find(ability)->Guid;
    for (const AbilityCue& cue : cues_) {
        // The loop goes on after a match, so several cues may answer one moment. Activated and
        // Deactivated come with step 0: a cue for them that sets step 2, say, is never shown.
        if (cue.ability != guid || cue.when != when || cue.step != step) continue;
        const Ref<Node> effect =
            cue.stay == AbilityCue::Stay::Behind ? Spawn(cue.effect) : Instantiate(cue.effect, GetNode());
        if (cue.stay == AbilityCue::Stay::Throughout) lasting_.emplace_back(ability, effect);
    }
}

void RobotEffects::EndLasting() {
    // The list is emptied before the first Destroy(), so a second call finds nothing left to end.
    for (const auto& [ability, effect] : std::exchange(lasting_, {})) {
        if (effect) effect->Destroy();
    }
}

void RobotEffects::OnActivated(const EventAbilityActivated& e) {
    Cue(e.AbilityData, AbilityCue::Moment::Activated);
}

void RobotEffects::OnDeactivated(const EventAbilityDeactivated& e) {
    for (const auto& [ability, effect] : lasting_) {
        if (effect && ability == e.AbilityData) effect->Destroy();
    }
    Cue(e.AbilityData, AbilityCue::Moment::Deactivated);
}

void RobotEffects::OnStep(const EventAbilityCustomEvent& e) {
    Cue(e.AbilityData, AbilityCue::Moment::Step, e.ID);
}

void RobotEffects::OnPowerUpCollected(const EventPowerUpCollected& e) {
    const PowerUpDataAsset* powerUp = PowerUpDataAssetExts::GetAsset(CurrentFrame().Find(e.PowerUpData));
    if (powerUp) Spawn(collected_)->FindInChildren<SpriteRenderer>()->sprite = powerUp->Icon;
}

}  // namespace fizzwick
