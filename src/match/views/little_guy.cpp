/*
 * Turns a robot's simulation events into what is seen and heard of it, while Update passes its
 * movement to the animator each frame. OnVuzoraVadReset sets the base state: it shows and dresses
 * the model and hides the attachments. The stun and ability handlers build on that, so it has to
 * run before them. OnDeceased hides the model and the name until the next reset. The reset and
 * round handlers set winner_ and posing_, which Update and TurnStance read.
 */
#include "match/views/little_guy.h"

#include "engine/animation.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "framework/collections/sprite_collection_database.h"
#include "framework/core/events.h"
#include "framework/core/print.h"
#include "framework/records/emoji_message.h"
#include "framework/sound/sfx_manager.h"
#include "match/cameras/camera_director_manager.h"
#include "match/hud/robot_info.h"
#include "progression/robot/character_component.h"
#include "progression/robot/character_creator.h"
#include "simulation/systems/movement_system.h"

namespace fizzwick {
namespace {

using namespace Simulation;

constexpr float kEmojiSeconds = 1.5f;
constexpr float kStanceTurnsPerSecond = 14;

// Kept in the app's state, so all robot views share one target and the last to write it wins.
struct Prediction {
    EntityRefVuzoraVad target;
};

}  // namespace

void LittleGuy::Describe(Fields& fields) {
    fields.Required("Model", model_);
    fields.Required("anim", anim_);
    fields.Required("Shield", shield_);
    fields.Required("Stunned", stunned_);
    fields.Required("Gamepad", gamepad_);
    fields.Required("DestructionEffect", destructionEffect_);
    fields.Required("AbilityIcons", abilityIcons_);
    fields.Required("EmojiContainer", emojiContainer_);
    fields.Required("EmojiRenderer", emojiRenderer_);
    fields.Required("deactivateOnDeath", deactivateOnDeath_);
    fields.Required("arrow", arrow_);
    fields.Required("nameTag", nameTag_);
    fields.Optional("delayedActivationObjects", delayedActivationObjects_);
    fields.Optional("ghostColorAlpha", ghostColorAlpha_);
}

EntityRefVuzoraVad& LittleGuy::CurrentPredictionTarget() {
    return AppState<Prediction>().target;
}

void LittleGuy::OnEnable() {
    ListenToOwn<EventVuzoraVadReset>(&LittleGuy::OnVuzoraVadReset);
    ListenToOwn<EventVuzoraVadDeceased>(&LittleGuy::OnDeceased);
    ListenToOwn<EventStunStateChanged>(&LittleGuy::OnStunStateChanged);
    ListenToOwn<EventPowerUpCollected>(&LittleGuy::OnPowerUpCollected);
    ListenToAbilities();
    Listen(SimulationEvent<EventRoundFinished>(), &LittleGuy::OnRoundFinished);
    Listen(SimulationEvent<EventRoundStarted>(), [this] {
        // The robot turns back from the camera to its own heading as soon as the simulation starts
        // the round.
        posing_ = false;
        SetPredictionArea();
    });

    Events& events = *Events::Instance();
    Listen(events.OnRoundStart, &LittleGuy::OnRoundStarted);
    Listen(events.OnShowEmoji, &LittleGuy::ShowEmoji);
    Listen(events.OnReceivedEmojiMessage, [this](const EmojiMessage& message) {
        // A message may come in after its sender's robot has died, and then there is nobody to
        // show it over.
        if (!Robot().Fields.Deceased) ShowEmoji(message.Emoji, message.PlayerRef);
    });
}

void LittleGuy::OnStart() {
    // A reset switches the model on, so one that is still off here has had none.
    if (!model_->GetNode().ActiveSelf()) CatchUp();
    After(1, [this] {
        for (const Ref<Node>& object : delayedActivationObjects_) object->SetActive(true);
    });
}

/// A match that was joined late brings no reset, nor any event for what is under way.
void LittleGuy::CatchUp() {
    const VuzoraVad& robot = Robot();
    // A dead robot gets its look but stays hidden, because the model isn't switched on here.
    if (robot.Fields.Deceased) return LoadCharacterModel();
    // Comes first, since it hides the stun and ability attachments that the next steps may show.
    OnVuzoraVadReset();
    OnStunStateChanged();
    SetPredictionArea();
    for (const AbilityContainer* slot : {&robot.Abilities.A, &robot.Abilities.B}) {
        // Goes past OnAbility, so an ability that began earlier doesn't sound as if it had just
        // been used.
        if (slot->IsActive()) ShowAbility(slot->Ability, true);
    }
}

void LittleGuy::Update() {
    const VuzoraVadFields& robot = Robot().Fields;
    if (!model_->GetNode().ActiveSelf() || robot.Deceased) return;
    // A winner may still be moving in the simulation, but running must not break into its cheer.
    anim_->SetBool("running", robot.Moving && !winner_);
    anim_->SetFloat("runSpeed", robot.Speed.AsFloat() * 20);
    TurnStance(kStanceTurnsPerSecond * Time::Delta());
}

void LittleGuy::TurnStance(float share) {
    // The rig's own node belongs to its animations.
    Node& stance = *model_->GetNode().Parent();
    // Undoes the node's own turn, so the robot faces the camera whatever its heading. With the
    // node turned by 90 degrees, the stance gets -90 and then the half turn, which leaves the half
    // turn alone. When it isn't posing, the stance simply follows the node.
    const Quat wanted = posing_ ? glm::inverse(GetNode().Rotation()) * LookRotation(-kForward) : kNoRotation;
    if (stance.LocalRotation() != wanted)
        stance.SetLocalRotation(Slerp(stance.LocalRotation(), wanted, Clamp01(share)));
}

void LittleGuy::PlaySound(std::string_view id) const {
    SFXManager::Instance()->PlayMiscSound(id, GetNode().Position());
}

void LittleGuy::LoadCharacterModel() {
    const VuzoraVad& robot = Robot();
    // Without a human record the robot is a bot, and its look is made below.
    if (const RuntimePlayer* record = HumanRecordOf(CurrentFrame(), robot.Player())) {
        return model_->LoadCharacter(record->CharacterConfig);
    }
    // The bot's record takes the look, for the HUD and the podium.
    std::string& look = CurrentFrame().BotRecords().GetAIData(robot.Player().Index()).CharacterConfig;
    // The seed is the robot's own botNameIndex, so loading the model again at each reset asks for
    // the same look. The reference writes it straight into the bot's record.
    look = CharacterCreator::Instance()->GetRandomBotCharacterWithSeed(robot.Fields.botNameIndex).ToString();
    model_->LoadCharacter(look);
}

void LittleGuy::DisplayNameTag(bool display) {
    // A local player's keeps what the template says.
    if (display && (!IsLocal() || IsReplayRunning())) {
        nameTag_->text = NameOf(CurrentFrame(), Robot());
        nameTag_->term = {};
        nameTag_->color = Color();
    }
    nameTag_->SetActive(display);
}

void LittleGuy::ResetAnimator() {
    for (const char* name : {"JumpTrigger", "Punch", "Sitting", "Stunned", "running"}) anim_->SetBool(name, false);
    anim_->SetInt("Win", 0);
}

// What a death hid comes back, and a kick that the round's end cut short holds back no kick of the next round.
void LittleGuy::OnVuzoraVadReset() {
    // A flag left from the last round would keep Update from showing the robot run.
    winner_ = kickInProgress_ = false;
    // Must come before the character is loaded, or the materials of the old look could end up on
    // the new one.
    ghostLook_.Restore();
    model_->SetActive(true);
    // While the movement system is off the robot can't walk yet, so it poses until the round
    // starts.
    posing_ = !CurrentFrame().SystemIsEnabled<MovementSystem>();
    LoadCharacterModel();
    DisplayNameTag(true);
    for (const Ref<Node>& attachment : {shield_, gamepad_, stunned_, abilityIcons_}) attachment->SetActive(false);
    deactivateOnDeath_->SetActive(true);
    ResetAnimator();
    anim_->Play("Idle01");
}

void LittleGuy::OnDeceased() {
    model_->SetActive(false);
    DisplayNameTag(false);
    deactivateOnDeath_->SetActive(false);
    PlaySound("robot_died");

    // The effect is placed in the world by itself, so it isn't hidden along with the model.
    const Ref<Node> effect = Instantiate(destructionEffect_, {GetNode().Position()});
    const Color paint = model_->character.GetBaseColorOfBodyPart(BodySlots::Body).color;
    // The effect's prefab needs a child named "Painted", as the result is used unchecked. Its
    // pieces take the body's colour, and other particles keep theirs.
    for (const Ref<ParticleSystem>& pieces : effect->Find("Painted")->FindAllInChildren<ParticleSystem>()) {
        pieces->colors = {paint};
    }
}

void LittleGuy::OnStunStateChanged() {
    const bool stunned = Robot().Fields.Stunned;
    anim_->SetBool("Stunned", stunned);
    stunned_->SetActive(stunned);
    if (stunned) PlaySound("player_stunned");
}

void LittleGuy::OnPowerUpCollected(const EventPowerUpCollected& e) {
    SFXManager::Instance()->PlayPowerupSound(CurrentFrame().Find(e.PowerUpData)->Guid, GetNode().Position());
}

void LittleGuy::OnRoundFinished(const EventRoundFinished& e) {
    shield_->SetActive(false);
    gamepad_->SetActive(false);
    // Losers just lose their shield and gamepad; what follows is for the winner.
    if (e.Winner != Robot().Player()) return;

    winner_ = posing_ = true;
    // No ability ends once the round is over, and nobody should cheer an empty cell.
    ShowGhost(false);
    stunned_->SetActive(false);
    if (e.GameOver) CameraDirectorManager::Instance()->SetWinner(GetNode());
    ResetAnimator();
    // Set after ResetAnimator, which puts "Win" back to 0, and before the trigger, so the cheer is
    // already chosen when it fires.
    anim_->SetInt("Win", Random::Shared().Range(1, 3));
    anim_->SetTrigger("WinTrigger");
}

void LittleGuy::OnRoundStarted() {
    // The arrow points out the player's own robot, so it stays off for others and while a bot
    // stands in.
    if (!IsSteeredHere()) return;
    arrow_->SetActive(true);
    arrow_->Play();
}

void LittleGuy::SetPredictionArea() {
    // A dead robot leaves the target as it was, so one chosen by a spectator isn't overwritten.
    if (!IsSteeredHere() || Robot().Fields.Deceased) return;
    Print::Log(fmt::format("set prediction target {}", Robot().Player().Index()));
    CurrentPredictionTarget() = RobotRef();
}

void LittleGuy::ShowEmoji(Emojis emoji, int playerRef) {
    const Ref<SpriteCollectionDatabase> sprites = SpriteCollectionDatabase::Instance();
    // Each robot's view hears of every emoji, and the player's index picks the one that shows it.
    if (playerRef != Robot().Player().Index() || !sprites->HasEmojiSprite(emoji)) return;
    emojiRenderer_->sprite = sprites->GetEmojiSprite(emoji);
    emojiContainer_->SetActive(true);
    // Stops the last emoji's timer, which would hide the new one early. With a second emoji after
    // 1 s, the container goes at 2.5 s, not at 1.5 s.
    emojiCoroutine_.Stop();
    emojiCoroutine_ = After(kEmojiSeconds, [this] { emojiContainer_->SetActive(false); });
}

}  // namespace fizzwick
