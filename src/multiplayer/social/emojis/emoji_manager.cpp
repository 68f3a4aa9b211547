/*
 * Passes emojis both ways: SendEmoji() shows one here, then sends it as JSON to the other users of
 * the room, and OnMessage() decodes and checks what arrives before showing it. Podiums are drawn
 * through RemotePlayerSlot, robots through Events. Update() opens the wheels, whose elements come
 * back to SendEmoji() when chosen.
 */
#include "multiplayer/social/emojis/emoji_manager.h"

#include <algorithm>

#include "backend/play_fab_manager.h"
#include "base/log.h"
#include "engine/scene.h"
#include "framework/core/events.h"
#include "framework/input/player_action_manager.h"
#include "framework/layers/ui_manager.h"
#include "framework/net/realtime.h"
#include "framework/records/emoji_message.h"
#include "framework/session/match_game.h"
#include "multiplayer/lobby/bots_slot_manager.h"
#include "multiplayer/social/chat/photon_chat_manager.h"
#include "multiplayer/social/emojis/radial_menu.h"

namespace fizzwick {

// An enum can hold a number that none of its members has, for instance one read from a message, so
// the value is looked up among the declared ones.
bool IsKnownEmoji(Emojis emoji) {
    return std::ranges::find(EnumMembers<Emojis>(), static_cast<int>(emoji), &EnumMember::value) !=
           EnumMembers<Emojis>().end();
}

// QuilloLaugh becomes "Laugh"; a name without the prefix stays whole.
std::string EmojiLabel(Emojis emoji) {
    return ReplaceAll(EnumName(emoji), "Quillo", "");
}

void EmojiManager::Describe(Fields& fields) {
    fields.Optional("localPlayerSlot", localPlayerSlotNode_);
    fields.Optional("emojiRadialMenues", emojiRadialMenues_);
}

void EmojiManager::OnCreate() {
    SceneSingleton::OnCreate();
    // Without the node the slot stays empty: SendEmoji() then shows nothing on the podium, but
    // still sends to the room.
    if (localPlayerSlotNode_) localPlayerSlot_.emplace(*localPlayerSlotNode_, *this);
}

void EmojiManager::OnEnable() {
    Listen(Events::Instance()->OnReceivedPrivateMessage, &EmojiManager::OnMessage);
}

void EmojiManager::OnStart() {
    // Init() takes an inactive node for a closed wheel and resets it on opening, so the wheels
    // have to start inactive.
    for (const Ref<Kessa_RadialMenu>& wheel : emojiRadialMenues_) wheel->GetNode().SetActive(false);
}

void EmojiManager::Update() {
    const PlayerActionManager& input = *PlayerActionManager::Instance();
    if (!input.PlayerActions.empty() && input.PlayerActions[0]->EmojiTrigger.IsHeld()) {
        // Runs in each frame of the hold. Init() opens a closed wheel and otherwise only refreshes
        // its emojis.
        for (const Ref<Kessa_RadialMenu>& wheel : emojiRadialMenues_) wheel->Init();
    }
    // Asked after Init(), so that a wheel opened in this frame counts already. One whose parent is
    // hidden does not count, even if its own node is active.
    EmojiRadialMenuActive = std::ranges::any_of(
        emojiRadialMenues_, [](const Ref<Kessa_RadialMenu>& wheel) { return wheel->GetNode().ActiveInHierarchy(); });
}

void EmojiManager::SendEmoji(Emojis emoji, int playerRef) {
    if (!IsKnownEmoji(emoji)) return LogWarning("[Emoji] There is no emoji {}.", static_cast<int>(emoji));
    if (playerRef < 0) {
        if (localPlayerSlot_) localPlayerSlot_->ShowEmoji(emoji);
    } else {
        Events::Instance()->FireOnShowEmoji(emoji, playerRef);
    }
    if (!Realtime().InRoom()) return;
    const std::string body = WriteJson(EmojiMessage{PlayFabManager::Instance()->Profile.PlayfabID, playerRef, emoji});
    for (const std::string& userId : OtherUserIds()) {
        PhotonChatManager::Instance()->SendPrivateMessage(userId, MessageType::SentEmoji, body);
    }
}

void EmojiManager::OnMessage(MessageType type, const std::string& message) {
    if (type != MessageType::SentEmoji) return;
    const std::optional<EmojiMessage> emoji = TryReadJson<EmojiMessage>(message);
    // The number is checked here as well as in SendEmoji(), since this one was chosen on another
    // device.
    if (!emoji || !IsKnownEmoji(emoji->Emoji)) return LogWarning("[Emoji] Dropped an unreadable emoji: {}", message);

    if (emoji->Sender.empty()) return;
    // In the menus PlayerRef is not read: the podium is found by the sender's id, and a sender
    // without a slot is passed over.
    if (UIManager::Instance()->ActiveEnvironment == GameEnvironment::PlayerMenu) {
        if (RemotePlayerSlot* slot = BotsSlotManager::Instance()->FindSlot(emoji->Sender))
            slot->ShowEmoji(emoji->Emoji);
        return;
    }
    // Over a robot only from a player of this match's room, whose word the chat server vouches for, and only over one
    // of that player's own robots, whose records the relay signed with the player's number in the room.
    const services::Room* room = Realtime().CurrentRoom();
    // Without a room there is no sender either, so the one test below covers both.
    const services::RoomPlayer* sender = room ? room->FindUser(emoji->Sender) : nullptr;
    const MatchGame* game = RunningGame();
    if (!sender || !game) return;
    if (game->Verified().GetPlayerActor(emoji->PlayerRef) != sender->actor) {
        return LogWarning("[Emoji] Dropped an emoji of {} over robot {}, which is not theirs.", emoji->Sender,
                          emoji->PlayerRef);
    }
    Events::Instance()->FireOnReceivedEmojiMessage(*emoji);
}

}  // namespace fizzwick
