#pragma once

// The developer's small panels: emoji buttons and shortcuts, changing the display name, and a log of tutorial phases.

#include <string>
#include <vector>

#include "engine/scene.h"
#include "framework/input/player_action_manager.h"
#include "framework/records/emojis.h"

namespace fizzwick {

class Button;
class InputField;
class Label;

/// Sends its emoji as the emoji bar does: over the player's robot in a match, else on the own podium.
class DebugEmojiButton : public Component {
public:
    void Describe(Fields& fields) override;
    void ShowEmoji();

    Emojis Emoji = Emojis::None;
    bool inGame = false;

private:
    void OnCreate() override;
};

/// Presses the buttons by the emoji shortcut keys of the first player.
class DebugEmojiManager : public Component {
public:
    struct ButtonConfig {
        Ref<DebugEmojiButton> Button;
        PlayerActionManager::Actions Action = PlayerActionManager::Actions::EmojiShortcut1;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    std::vector<ButtonConfig> buttonConfigs;

private:
    void Update() override;
};

/// Sets the display name at the backend, and shows the backend's refusal.
class DebugNameChange : public Component {
public:
    void Describe(Fields& fields) override;

    void OnChangeNameButtonClicked();
    void OnApplyButtonClicked();
    void OnError(const std::string& message);

private:
    void OnStart() override;

    Ref<Node> nameChangeScreen_;
    Ref<InputField> nameInputField_;
    Ref<Label> errorText_;
    Ref<Button> changeNameButton_;
    Ref<Button> applyButton_;
};

/// A log line for each finished tutorial phase.
class DebugTutorialLogger : public Component {
private:
    void OnStart() override;
};

/// A place in a scene for developers' wiring; it does nothing.
class DebugMediator : public Component {};

/// The caption of a wand mode switch, which has no behaviour.
class DebugWandModeSwitcher : public Component {
public:
    void Describe(Fields& fields) override;

private:
    Ref<Label> buttonText_;
};

/// Shows its node only while the main menu is shown: over other screens it would hide their own buttons.
class MainMenuOnly : public Component {
private:
    void OnCreate() override;
};

/// Opens the network panels beside the menu scene in a development build; a player's build never has them.
class DebugNetworkTools : public Component {
public:
    static constexpr std::string_view kScene = "DebugNetwork";

private:
    void OnStart() override;
};

}  // namespace fizzwick
