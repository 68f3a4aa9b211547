#pragma once

// Emojis that players send one another: shown over the sender's podium in the menus and over its robot in a match, on
// this device at once and on the others of the room through chat.
//
//     EmojiManager::Instance()->SendEmoji(Emojis::QuilloLaugh, -1);   // From the menus.
//     EmojiManager::Instance()->SendEmoji(emoji, player.Index());     // In a match, for one of this device's robots.

#include <optional>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/records/emojis.h"
#include "multiplayer/lobby/remote_player_slot.h"
#include "multiplayer/social/chat/messages.h"

namespace fizzwick {

class Kessa_RadialMenu;

class EmojiManager : public SceneSingleton<EmojiManager> {
public:
    void Describe(Fields& fields) override;

    /// `playerRef` is the robot's player index in the running match, or below 0 in the menus. Outside a room the
    /// emoji is only shown here; a number that Emojis lacks is neither shown nor sent.
    void SendEmoji(Emojis emoji, int playerRef);

    /// One of the emoji wheels is open. The right stick then belongs to it.
    bool EmojiRadialMenuActive = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void OnMessage(MessageType type, const std::string& message);

    /// The player's own podium in the menus.
    Ref<Node> localPlayerSlotNode_;
    std::optional<RemotePlayerSlot> localPlayerSlot_;
    std::vector<Ref<Kessa_RadialMenu>> emojiRadialMenues_;
};

}  // namespace fizzwick
