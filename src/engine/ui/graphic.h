#pragma once

#include <string>

#include "engine/ui/widget.h"

namespace fizzwick {

class Painter;

/// Base of everything that a widget shows. A subclass that overrides `Describe`, `OnFieldsChanged`, `OnEnable` or
/// `OnDisable` calls its base's.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { GetWidget().Remeasure(); }

    Widget& GetWidget() const;

    /// Comes before the widget's children are painted, and changes nothing in the scene.
    virtual void Paint(Painter& painter) = 0;

    /// The room that it needs, without the widget's padding. Call `Widget::Invalidate` when that changes.
    virtual float OwnWidth() { return 0; }
    virtual float OwnHeight(float /*width*/) { return 0; }

    // What it does to the widget's children.
    virtual Edges ContentInset() const { return {}; }
    virtual glm::bvec2 Scrolls() const { return glm::bvec2(false); }
    virtual Vec2 ContentShift() const { return Vec2(0); }
    /// Fades the widget and its children.
    virtual float Opacity() const { return 1; }
    /// Whether it paints every pixel of its rectangle, with nothing showing through.
    virtual bool CoversItsRect() const { return false; }

    /// Whether it stops the pointer, and keeps the focus from what lies under it.
    virtual bool IsSolid() const { return false; }
    /// What a player can read on it.
    virtual std::string VisibleText() const { return {}; }

protected:
    void OnEnable() override { GetWidget().Invalidate(); }
    void OnDisable() override { GetWidget().Invalidate(); }

    /// The widget's rectangle in its own units, and what its padding leaves of that.
    Rect Bounds() const { return {Vec2(0), GetWidget().Size()}; }
    Rect PaddedBounds() const { return GetWidget().Rules().padding.Inside(Bounds()); }

private:
    mutable Ref<Widget> widget_;
};

}  // namespace fizzwick
