#pragma once

#include <string_view>
#include <vector>

#include "match/views/ghost_look.h"
#include "match/views/robot_view_base.h"

namespace fizzwick {

class Animator;
class CharacterComponent;
class ClipPlayer;
class SpriteRenderer;
class WorldText;
enum class Emojis;

/// Shows one robot: its look and name, its animations and sounds, and what it carries. Its abilities are in
/// little_guy_abilities.cpp, and the sparks and smoke around it are RobotEffects'.
class LittleGuy : public RobotViewBase {
public:
    void Describe(Fields& fields) override;

    /// The robot around which the simulation predicts: the local player's, or the one that a spectator follows.
    static Simulation::EntityRefVuzoraVad& CurrentPredictionTarget();

private:
    void OnEnable() override;
    void OnStart() override;
    void Update() override;

    bool IsLocal() const { return IsLocalPlayer(Robot().Player()); }
    /// Not while a bot stands in for the player.
    bool IsSteeredHere() const { return IsLocal() && !Robot().Fields.isAI; }
    void PlaySound(std::string_view id) const;

    void LoadCharacterModel();
    void DisplayNameTag(bool display);
    void ResetAnimator();
    void TurnStance(float share);
    void CatchUp();

    void OnVuzoraVadReset();
    void OnDeceased();
    void OnStunStateChanged();
    void OnPowerUpCollected(const Simulation::EventPowerUpCollected& e);
    void OnRoundFinished(const Simulation::EventRoundFinished& e);
    void OnRoundStarted();
    void SetPredictionArea();
    void ShowEmoji(Emojis emoji, int playerRef);

    void ListenToAbilities();
    void OnAbilityActivated(const Simulation::EventAbilityActivated& e) { OnAbility(e.AbilityData, true); }
    void OnAbilityDeactivated(const Simulation::EventAbilityDeactivated& e) { OnAbility(e.AbilityData, false); }
    void OnAbility(Simulation::AssetRefAbilityData ability, bool active);
    void ShowAbility(Simulation::AssetRefAbilityData ability, bool active);
    void ShowGhost(bool active);
    void FollowRemoteBomb(bool active);
    void OnAbilityCustomEvent(const Simulation::EventAbilityCustomEvent& e);
    void OnPunchStep(int step);
    void OnAbilityCharged();
    void OnAbilityNotCharged();

    Ref<CharacterComponent> model_;
    Ref<Animator> anim_;
    Ref<Node> shield_;
    Ref<Node> stunned_;
    Ref<Node> gamepad_;
    Ref<Node> destructionEffect_;
    Ref<Node> abilityIcons_;
    Ref<Node> emojiContainer_;
    Ref<SpriteRenderer> emojiRenderer_;
    Ref<Node> deactivateOnDeath_;
    Ref<ClipPlayer> arrow_;
    Ref<WorldText> nameTag_;
    std::vector<Ref<Node>> delayedActivationObjects_;
    float ghostColorAlpha_ = 0.2f;

    GhostLook ghostLook_;
    bool winner_ = false;
    /// It faces the camera: before a round, and after one that it has won.
    bool posing_ = false;
    bool kickInProgress_ = false;
    RoutineHandle emojiCoroutine_;
    RoutineHandle displayNotReadyIcon_;
};

}  // namespace fizzwick
