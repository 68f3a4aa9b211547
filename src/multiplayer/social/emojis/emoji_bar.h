#pragma once

// The emoji bar: a button that opens a drawer of the player's emojis, and the number keys that send them. One is on
// the main menu and in the lobby, one in the match's HUD ("inGame").

#include <map>
#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/scene.h"
#include "framework/input/player_action_manager.h"
#include "framework/records/emojis.h"

namespace fizzwick {

class Animator;
class Button;
class Image;
class Label;

class EmojiButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Emojis emoji);
    Emojis GetEmoji() const { return emoji_; }

    Signal<Emojis> OnButtonClicked;

private:
    void OnCreate() override;

    Ref<Image> image_;
    Ref<Label> text_;
    Ref<Button> button_;
    Emojis emoji_ = Emojis::None;
};

class EmojiBar : public Component {
public:
    void Describe(Fields& fields) override;

    /// Over the player's own robot, or its podium.
    void ShowEmoji(Emojis emoji);
    void OnEmojiButtonClicked(Emojis emoji);

private:
    using Actions = PlayerActionManager::Actions;

    void OnCreate() override;
    void Update() override;
    void OnPlayerInitialized();
    void ToggleDrawer();

    Ref<Animator> animator_;
    std::string showEmojiTriggerName_ = "ShowEmoji";
    Ref<Button> emojiBarButton_;
    std::vector<Ref<EmojiButton>> emojiButtons_;
    /// It belongs to the match's HUD.
    bool inGame_ = false;
    std::map<Actions, Emojis> actionDictionary_;
    std::vector<Subscription> clickHandlers_;
};

}  // namespace fizzwick
