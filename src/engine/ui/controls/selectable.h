#pragma once

#include "engine/ui/eased.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphic.h"

namespace fizzwick {

/// Along which axes the focus finds its own way out of a control. With `None` it does not come there either.
enum class NavigationMode { Automatic, Horizontal, Vertical, Explicit, None };

/// Base of the controls: what can have the focus, be pressed, and be switched off.
class Selectable : public Graphic, public SelectHandler, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    NavigationMode navigation = NavigationMode::Automatic;
    /// Where the focus goes from here, in place of the automatic choice.
    Ref<Selectable> left, up, right, down;
    /// Makes no sound.
    bool silent = false;

    /// Its own switch and those of the canvas groups above it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    void Select() { EventSystem::Current().Select(GetNode()); }
    bool IsSelected() const;
    /// Held down by the mouse or a finger.
    bool IsPressed() const { return presses_ > 0; }

    Ref<Selectable> FindNeighbour(MoveDirection direction);

    virtual bool TakesFocus() const;
    virtual bool TakesFocusFromPointer(bool /*hovering*/) const { return TakesFocus(); }
    /// While true, keys are its own to read and make no events.
    virtual bool HoldsKeyboard() const { return false; }

    void Report(UiFeedback feedback);

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    void Paint(Painter& painter) final;
    float Opacity() const override;
    bool IsSolid() const override { return true; }

protected:
    struct Outline {
        Rect rect;
        float radius;
    };

    virtual void PaintControl(Painter& painter) = 0;
    /// What the focus ring runs around.
    virtual Outline FocusOutline() const;

    /// Both from 0 to 1.
    float Highlight() const;
    float Depth() const { return depth_.Value(); }
    /// Shows a press that no pointer made.
    void Dip();

private:
    const Ref<Selectable>& LinkTowards(MoveDirection direction) const;
    bool GroupsAllow() const;

    bool interactable_ = true;
    int presses_ = 0;
    double lastPressed_ = -1;
    Eased hover_;
    Eased depth_;
    Eased dimming_;
};

}  // namespace fizzwick
