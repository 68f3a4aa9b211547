#pragma once

// Buttons with one small job each.

#include <string>
#include <vector>

#include "framework/buttons/base_button.h"
#include "framework/layers/layer.h"
#include "framework/layers/layer_config.h"

namespace fizzwick {

/// Opens a page in the system's browser, unless the game is offline.
class OpenWebpageButton : public BaseButton {
public:
    void Describe(Fields& fields) override;
    void ButtonAction() override;

    std::string URL;
};

/// Plays the next of its animations at each click.
class SequenceAnimationButton : public BaseButton {
public:
    void Describe(Fields& fields) override;
    void ButtonAction() override;

private:
    bool looped_ = false;
    std::vector<AnimationConfig> animations_;
    size_t animCounter_ = 0;
};

/// Locks its button while a layer is shown.
class DeactivateButtonOnLayer : public Component {
public:
    void Describe(Fields& fields) override;

    Layer DeactivateOnLayer = Layer::None;

private:
    void OnCreate() override;
    void OnLayerChange(Layer layer, UIAction action);
};

/// Base of what is tapped inside scrolled content: a press that moves on becomes a scroll, not a tap.
class Scrollable : public Component, public PointerHandler {
public:
    void OnPointerDown(PointerEvent& event) override;
    virtual void ButtonAction() = 0;

private:
    void OnRelease();

    Vec2 positionDown_{0};
    Subscription release_;
};

}  // namespace fizzwick
