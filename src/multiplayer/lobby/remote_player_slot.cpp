/*
 * Runs one lobby podium: its robot, name, ready light and emoji bubble. Init fills the slot and
 * Clear empties it for the next player. ObservedUserID alone decides whether the slot counts as
 * free, while shownLook_ and ready_ carry over between calls, so that LoadCharacter can skip an
 * unchanged robot and retint the podium under a new one.
 */
#include "multiplayer/lobby/remote_player_slot.h"

#include "backend/records/character.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "framework/collections/sprite_collection_database.h"
#include "progression/robot/character_component.h"
#include "progression/robot/podium.h"

namespace fizzwick {
namespace {

constexpr float kEmojiSeconds = 1.5f;

}  // namespace

RemotePlayerSlot::RemotePlayerSlot(Node& node, Component& host)
    : slot(&node),
      character(node.FindBelow("BotRig")->Get<CharacterComponent>()),
      podium(node.FindBelow("Podium01")),
      host_(&host),
      userName_(node.FindBelow("NameCanvas/NameText")->Get<WorldText>()),
      speechBubble_(node.FindBelow("SpeechBubble")),
      emojiRenderer_(node.FindBelow("SpeechBubble/Emoji")->Get<SpriteRenderer>()) {}

void RemotePlayerSlot::Init(std::string userID, const Character& look, const std::string& userName,
                            bool isLocalPlayer) {
    slot->SetActive(true);
    ObservedUserID = std::move(userID);
    IsLocalPlayer = isLocalPlayer;
    LoadCharacter(look);
    SetUserName(userName);
}

void RemotePlayerSlot::Clear(bool keepLocalPlayers) {
    if (IsLocalPlayer && keepLocalPlayers) return;
    emojiRoutine_.Stop();
    speechBubble_->SetActive(false);
    character->ResetCharacter();
    // Forgotten along with the robot. Otherwise LoadCharacter would take the same look as still
    // standing and leave the podium without it.
    shownLook_.clear();
    SetReadyLight(false);
    slot->SetActive(false);
    // SetUserName switches the text on, so DisableUserName has to come after it.
    SetUserName({});
    DisableUserName();
    ObservedUserID.clear();
    IsLocalPlayer = false;
}

void RemotePlayerSlot::SetUserName(const std::string& userName) {
    userName_->SetActive(true);
    userName_->text = userName;
}

void RemotePlayerSlot::DisableUserName() {
    userName_->SetActive(false);
}

const std::string& RemotePlayerSlot::Username() const {
    return userName_->text;
}

void RemotePlayerSlot::LoadCharacter(const Character& look) {
    if (std::exchange(shownLook_, look.ToString()) == look.ToString()) return;
    character->SetCharacter(look);
    // The glow takes the robot's body colour, so a ready player's new robot needs a new tint.
    if (ready_) SetReadyLight(true);
}

void RemotePlayerSlot::SetReadyLight(bool on) {
    ready_ = on;
    TintPodiums(*podium, on ? character->character.GetBaseColorOfBodyPart(BodySlots::Body).color : kGrey);
    podium->Find("LightCone")->SetActive(on);
    podium->Find("LightConeRewind")->SetActive(on);
}

void RemotePlayerSlot::ShowEmoji(Emojis emoji) {
    // An earlier timer would cut the new emoji short: shown 1 second after the last one, it would
    // vanish after 0.5 seconds.
    emojiRoutine_.Stop();
    // Off and on, so that it pops up afresh.
    speechBubble_->SetActive(false);
    emojiRenderer_->sprite = SpriteCollectionDatabase::Instance()->GetEmojiSprite(emoji);
    speechBubble_->SetActive(true);
    emojiRoutine_ = host_->After(kEmojiSeconds, [bubble = speechBubble_] { bubble->SetActive(false); });
}

}  // namespace fizzwick
