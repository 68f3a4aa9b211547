#pragma once

#include "engine/audio.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace fizzwick {
class Button;
}

namespace fizzwick::inline Brackwen::inline Framework {

/// What a button does, with sounds of its own and a guard against double clicks. As a node's tag it brings the Button.
class BaseButton : public Component, public PointerHandler, public SelectHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnSelect(UiEvent& event) override;

    virtual void ButtonAction() = 0;

    /// The click comes from the pointer's release, and only near where it was pressed.
    bool UseScrollRect = false;

    /// Otherwise the button is locked for ReclickableDelay after each click.
    bool MultipleClickable = false;
    float ReclickableDelay = 0.5f;

    /// In place of the sounds that all controls make.
    fizzwick::Sound Sound;
    fizzwick::Sound HoverSound;

    /// While set, clicks are ignored.
    bool Disallowed = false;
    Ref<Button> UIButton;

protected:
    void OnCreate() override;

private:
    void ButtonListener();
    void OnRelease();

    Vec2 posDown_{0};
    float acceptedScrollDistance_ = 0;
    Subscription release_;
};

/// Only sounds and guards.
class EmptyButton : public BaseButton {
public:
    void ButtonAction() override {}
};

}  // namespace fizzwick::inline Brackwen::inline Framework
