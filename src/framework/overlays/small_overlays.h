#pragma once

// The overlays' components that have one small job each.

#include "framework/core/singleton.h"
#include "framework/layers/view.h"

namespace fizzwick {

/// Keeps the player's input from the screens while the loading screen covers them.
class LoadingView : public View {
public:
    void onShow() override;
    void onHide() override;
};

/// Replaces the bootstrap scene with the menu's.
class StartGameButton : public Component {
    void OnEnable() override;
};

/// Tells a player who edits a text field with a pad, where the system shows no keyboard, how to type into it.
class TypingHint : public Component {
    void Update() override;

    Ref<Node> hintedFor_;
};

/// Tells the event bus when a text field gains or loses the focus. It knows the fields that were there at its start.
class InputFieldManager : public SceneSingleton<InputFieldManager> {
    void OnStart() override;
};

}  // namespace fizzwick
