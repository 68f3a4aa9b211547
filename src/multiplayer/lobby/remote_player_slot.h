#pragma once

#include <string>

#include "engine/math.h"
#include "engine/scene.h"

namespace fizzwick {

class Character;
class CharacterComponent;
class SpriteRenderer;
class WorldText;
enum class Emojis;

/// One of the podiums beside the player's own, and whoever stands on it.
class RemotePlayerSlot {
public:
    /// The glow of a podium whose player is not ready.
    static constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

    /// `node` is an assets/templates/robot/podium_slot.xml. Its emojis are timed on `host`.
    RemotePlayerSlot(Node& node, Component& host);

    void Init(std::string userID, const Character& look, const std::string& userName, bool isLocalPlayer);
    void Clear(bool keepLocalPlayers);
    bool IsFree() const { return ObservedUserID.empty(); }

    void SetUserName(const std::string& userName);
    void DisableUserName();
    const std::string& Username() const;

    /// The same robot again is left standing.
    void LoadCharacter(const Character& look);
    /// On, the podium glows in its robot's colour under a cone of light.
    void SetReadyLight(bool on);
    void ShowEmoji(Emojis emoji);

    /// The player's id, or "bot". Empty while free.
    std::string ObservedUserID;
    /// It shows a further player at this device.
    bool IsLocalPlayer = false;

    Ref<Node> slot;
    Ref<CharacterComponent> character;
    Ref<Node> podium;

private:
    Ref<Component> host_;
    Ref<WorldText> userName_;
    Ref<Node> speechBubble_;
    Ref<SpriteRenderer> emojiRenderer_;
    RoutineHandle emojiRoutine_;
    /// The JSON of the robot that stands there.
    std::string shownLook_;
    bool ready_ = false;
};

}  // namespace fizzwick
