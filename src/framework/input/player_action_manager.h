#pragma once

#include <memory>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/input/input_actions.h"

namespace fizzwick {

/// Owns the players' action sets and their stored bindings, and knows which kind of input was used last.
/// A set is replaced whenever that kind changes, so ask for it anew in each frame.
class PlayerActionManager : public SceneSingleton<PlayerActionManager> {
public:
    /// What the player may rebind.
    enum class Actions {
        Up,
        Left,
        Down,
        Right,
        Pause = 5,
        PlaceBomb,
        LeftAbility,
        RightAbility,
        LeftAbilitySwitch,
        RightAbilitySwitch,
        EmojiShortcut1,
        EmojiShortcut2,
        EmojiShortcut3,
        EmojiShortcut4,
        EmojiShortcut5,
        EmojiShortcut6,
        EmojiShortcut7,
        EmojiShortcut8,
    };

    /// The set of the local player at that position; null without one.
    const InputActions* ActionsOf(int localPlayer) const;

    /// Local multiplayer: one set for each device, null standing for the keyboard.
    void Initialize(const std::vector<InputDevice*>& inputDevices);
    /// Back to one set.
    void DeInitialize();

    // Bindings, in player_action_manager_bindings.cpp.

    /// A set of one's own with the stored bindings of that kind, to show them.
    static std::unique_ptr<InputActions> LoadBindings(bool forKeyboard);
    /// Null for a value that is none of Actions.
    static PlayerAction* Find(InputActions& set, Actions action);

    static bool HasCustomBindings(bool forKeyboard);
    void RestoreDefaults(bool forKeyboard);
    /// Binds the action to what the player presses next. Escape, or a control that cannot be bound, calls it off.
    void ListenForBinding(Actions action, bool listenForKeys);
    static bool HaveSameBinding(const PlayerAction& first, const PlayerAction& second);

    /// One in normal play.
    std::vector<std::unique_ptr<InputActions>> PlayerActions;
    BindingSourceType CurrentBindingSource = BindingSourceType::MouseBindingSource;
    /// Between Initialize and DeInitialize.
    bool Initialized = false;
    /// A single player's set follows whichever pad was pressed last, unless it is tied to this one.
    InputDevice* MainDevice = nullptr;

    Signal<bool /*forKeyboard*/> BindingsChangedEvent;
    Signal<> BindingEndedEvent;
    Signal<BindingSourceType> ActiveInputDeviceChangedEvent;

private:
    void OnCreate() override;
    void OnInputTypeChanged(BindingSourceType source);
    InputDevice* SinglePlayersPad() const;
    void FollowActivePad();
    void RebuildForCurrentKind();
    void LoadSets(const std::vector<InputDevice*>& devices);

    static void CreateDefaultBindings();
    void StoreBindings(bool forKeyboard, const std::string& text);

    std::unique_ptr<InputActions> rebindingSet_;
};

}  // namespace fizzwick
