#pragma once

#include "framework/input/player_action_manager.h"

namespace fizzwick {

class Image;
class Label;

/// Shows what the player has to press for an action: a key, a gamepad's glyph, or nothing on a touch screen.
class BindingHint : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Refresh();

    PlayerActionManager::Actions action_{};
    Ref<Node> keyCap_;
    Ref<Label> key_;
    Ref<Image> glyph_;
};

}  // namespace fizzwick
