#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/drawing/transform_2d.h"
#include "engine/ui/layout/layout_box.h"

namespace fizzwick {

class Canvas;
class CanvasGroup;
class Graphic;

/// A node's rectangle on the screen, and the layout of the widgets below it. Lengths are in units of a screen 720 high,
/// y down. What it shows is up to the graphics on the same node. See docs/ui.md.
class Widget : public Component, private LayoutBox {
public:
    explicit Widget(Flow flow = Flow::Stack) { rules_.flow = flow; }
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    /// These two cost no layout, and nor does the node's own transform, which applies about the pivot.
    Vec2 offset{0};
    float alpha = 1;
    /// Hides whatever of its children juts out.
    bool clip = false;

    const LayoutRules& Rules() const { return rules_; }
    LayoutRules& EditRules();
    void SetSize(Vec2 size) { EditRules().size = size; }
    void SetWidth(float width) { EditRules().size.x = width; }
    void SetHeight(float height) { EditRules().size.y = height; }
    void SetAnchor(const Anchor& anchor) { EditRules().anchor = anchor; }

    // Whatever follows brings the layout up to date first. A widget that is not active keeps its last rectangle.

    /// In its parent widget, before its offset and transform.
    Rect LayoutRect();
    Vec2 Size() { return LayoutRect().Size(); }
    /// Its size with all that a scroll view lets overflow.
    Vec2 Extent();

    /// In pixels.
    Rect ScreenRect() { return ToScreen()(Rect{Vec2(0), Size()}); }
    /// From its own units, with 0,0 at its top left corner, to pixels.
    Transform2D ToScreen();
    Vec2 FromScreen(Vec2 pixel) { return ToScreen().Inverse()(pixel); }

    /// The nearest widget above. Null at a top canvas, and while it is not active.
    Widget* ParentWidget();
    /// Whether any child is in its flow or anchored to it.
    bool HasChildWidgets();

    /// What its graphics need has changed.
    void Invalidate();
    /// The same, but only if it really has.
    void Remeasure();

protected:
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }

private:
    friend class Ui;

    float OwnWidth() override;
    float OwnHeight(float width) override;

    /// Returns whether it is part of the tree that was laid out.
    bool Settle();
    /// Finds its graphics and children again. Returns whether anything at or below it has changed.
    bool Link(Widget* parent, uint64_t stamp, int language);
    void FindGraphics();
    static void FindChildren(const Node& node, std::vector<LayoutBox*>& children);

    Widget& ChildAt(size_t index) const { return static_cast<Widget&>(*children_[index]); }
    Transform2D ToParent() const;
    Vec2 ContentShift() const;

    // Good only while `stamp_` is the Ui's own.
    Widget* parent_ = nullptr;
    std::vector<Graphic*> graphics_;
    Canvas* canvas_ = nullptr;
    CanvasGroup* group_ = nullptr;
    uint64_t stamp_ = 0;

    bool changed_ = true;
    LayoutRules linkedRules_;
    Vec2 lastMeasure_{-1};
    int language_ = 0;
};

}  // namespace fizzwick
