/*
 * Shows a robot's abilities through its animator, attachments, sounds and camera.
 * ListenToAbilities, called from OnEnable, connects the events. Starts and ends go through
 * OnAbility, which plays the sound and hands over to ShowAbility; CatchUp calls the latter
 * directly. Steps within a punch or kick arrive as custom events and pick the animation that
 * follows.
 */
#include "engine/animation.h"
#include "engine/scene.h"
#include "framework/core/events.h"
#include "framework/core/print.h"
#include "framework/sound/sfx_manager.h"
#include "match/cameras/camera_director_manager.h"
#include "match/session/entity_view_registry.h"
#include "match/views/little_guy.h"
#include "progression/robot/character_component.h"
#include "simulation/abilities/abilities.h"

namespace fizzwick {

using namespace Simulation;

void LittleGuy::ListenToAbilities() {
    ListenToOwn<EventAbilityActivated>(&LittleGuy::OnAbilityActivated);
    ListenToOwn<EventAbilityDeactivated>(&LittleGuy::OnAbilityDeactivated);
    ListenToOwn<EventAbilityCustomEvent>(&LittleGuy::OnAbilityCustomEvent);
    ListenToOwn<EventAbilityCharged>(&LittleGuy::OnAbilityCharged);
    ListenToOwn<EventAbilityNotCharged>(&LittleGuy::OnAbilityNotCharged);
}

void LittleGuy::OnAbility(AssetRefAbilityData ability, bool active) {
    // The dummy stands for no ability, so it gets neither a sound nor a look.
    if (ability == kDummyAbility) return;
    SFXManager::Instance()->PlayAbilitySound(CurrentFrame().Find(ability)->Guid, active, GetNode().Position());
    ShowAbility(ability, active);
}

void LittleGuy::ShowAbility(AssetRefAbilityData ability, bool active) {
    if (ability == kShieldAbility) {
        shield_->SetActive(active);
        if (active) anim_->SetTrigger("ShieldTrigger");
    } else if (ability == kJumpAbility) {
        anim_->SetBool("JumpTrigger", active);
    } else if (ability == kStunAbility) {
        anim_->SetBool("Punch", active);
    } else if (ability == kRemoteAbility) {
        gamepad_->SetActive(active);
        anim_->SetBool("Sitting", active);
        if (active) anim_->SetTrigger("RCBombTrigger");
        // In other modes the camera stays as it is while the robot steers its bomb.
        if (CurrentFrame().IsBattleRoyale()) FollowRemoteBomb(active);
    } else if (ability == kKickAbility) {
        // The flag takes the new state and yields the old one. A first activation finds false and
        // kicks, a repeated one finds true and doesn't, and the end clears it for the next kick.
        if (!std::exchange(kickInProgress_, active) && active) anim_->SetTrigger("Kick");
    } else if (ability == kGhostAbility) {
        ShowGhost(active);
    }
}

void LittleGuy::ShowGhost(bool active) {
    // A ghost that ends after the robot's death must not bring back the model and name that the
    // death hid.
    if (Robot().Fields.Deceased) return;
    // Whoever steers the robot still has to see it, so it is merely faded. For everyone else it
    // disappears, name included.
    if (IsSteeredHere()) return active ? ghostLook_.Fade(model_->GetNode(), ghostColorAlpha_) : ghostLook_.Restore();
    model_->SetActive(!active);
    DisplayNameTag(!active);
}

void LittleGuy::FollowRemoteBomb(bool active) {
    Ref<Node> target = &GetNode();
    if (active) {
        const Abilities& slots = Robot().Abilities;
        // Either slot may hold the remote ability, so the second is taken if the first has no
        // living bomb. If neither has one, the camera stays put.
        const EntityRefBomb bomb = CurrentFrame().GetBomb(slots.A.Bomb) ? slots.A.Bomb : slots.B.Bomb;
        if (!CurrentFrame().GetBomb(bomb)) return;
        Events::Instance()->FireOnPlayerActivatedRemoteBomb(RobotRef(), bomb);
        const Ref<EntityView> view = EntityViewRegistry::Instance()->Find(bomb);
        // The bomb may have no view yet; then the target is null and the camera isn't moved.
        target = view ? &view->GetNode() : nullptr;
    } else {
        Events::Instance()->FireOnPlayerDeactivatedRemoteBomb(RobotRef());
    }
    // The events above go out for any robot, but a remote player's bomb must not pull this camera
    // away.
    if (target && IsLocal()) CameraDirectorManager::Instance()->SetFollowCameraTarget(*target);
}

void LittleGuy::OnAbilityCustomEvent(const EventAbilityCustomEvent& e) {
    const Frame& frame = CurrentFrame();
    LogInfo("FRAME: {} | CUSTOM EVENT: {}_{}", frame.Number(), frame.Find(e.AbilityData)->Guid, e.ID);
    if (e.AbilityData != kStunAbility && e.AbilityData != kKickAbility) return;

    // Ends the punch's hold before the triggers below choose how it finishes.
    anim_->SetBool("Punch", false);
    if (e.AbilityData == kStunAbility) return OnPunchStep(e.ID);
    Print::Log(e.ID == KickBomb::kKicked ? "Kicked Bomb!" : "Kicked Air!");
    if (e.ID == KickBomb::kKicked) PlaySound("kick_hitBomb");
}

void LittleGuy::OnPunchStep(int step) {
    switch (step) {
        case Stun::kDashStarted: return anim_->SetTrigger("PunchSlide");
        case Stun::kHitBomber: anim_->SetTrigger("PunchHitEnemy"); return PlaySound("punch_hitPlayer");
        case Stun::kHitWall: anim_->SetTrigger("PunchHitWall"); return PlaySound("punch_hitWall");
        // A punch that hits nothing fires both triggers, the slide as well as its empty end.
        default: anim_->SetTrigger("PunchSlide"); return anim_->SetTrigger("PunchHitNothing");
    }
}

void LittleGuy::OnAbilityCharged() {
    if (IsLocal()) PlaySound("ability_recharged");
}

void LittleGuy::OnAbilityNotCharged() {
    if (!IsLocal()) return;
    PlaySound("ability_notcharged");
    const Ref<Node> cross = abilityIcons_->Find("X");
    // A reset hides the whole group, so it has to be on for the cross to show. Afterwards just the
    // cross is hidden again.
    abilityIcons_->SetActive(true);
    cross->SetActive(true);
    // A second failed try within the second restarts the time, so the first timer can't hide the
    // cross early.
    displayNotReadyIcon_.Stop();
    displayNotReadyIcon_ = After(1, [cross] { cross->SetActive(false); });
}

}  // namespace fizzwick
