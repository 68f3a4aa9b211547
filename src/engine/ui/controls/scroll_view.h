#pragma once

#include <optional>

#include "engine/scene/event.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text/caption.h"

namespace fizzwick {

/// What happens at the content's ends.
enum class ScrollMovement { Elastic, Clamped, Unrestricted };

/// A window on content that may be larger than it. It scrolls by drag, wheel and its own bar, and follows the focus.
/// When the content has no control of its own, the view takes the focus and scrolls by direction.
class ScrollView : public Selectable, public DragHandler, public WheelHandler, public MoveHandler {
public:
    void Describe(Fields& fields) override;

    ScrollMovement movement = ScrollMovement::Elastic;
    Event<> onScrolled;
    Event<> onDragEnded;

    /// Its first child widget.
    Ref<Widget> Content() const;
    bool IsVertical() const { return vertical_; }
    bool IsHorizontal() const { return horizontal_; }

    /// How far the content has moved left and up. Its y is below 0 while it is pulled down from the top.
    Vec2 ScrollOffset() const { return offset_; }
    /// At once, and within the content unless the movement is unrestricted.
    void ScrollTo(Vec2 offset);

    /// From 0 to 1: x is 0 at the left end, and y is 1 at the top.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    /// Where a widget of the content lies, as the offset that would put it at the view's top left corner.
    Rect RectInContent(Widget& item) const;
    /// Glides there, no further than it must.
    void Reveal(Widget& item);

    bool TakesFocus() const override;
    bool TakesFocusFromPointer(bool) const override { return false; }
    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnWheel(PointerEvent& event) override;
    void OnMove(MoveEvent& event) override;

    float OwnHeight(float width) override;
    Edges ContentInset() const override;
    glm::bvec2 Scrolls() const override { return {horizontal_, vertical_}; }
    Vec2 ContentShift() const override { return -offset_; }
    std::string VisibleText() const override;

protected:
    void OnEnable() override;
    void PaintControl(Painter& painter) override;

private:
    struct Drag {
        Vec2 pointer;
        Vec2 offset;
        Vec2 gain;  ///< Of the content's way over the pointer's: -1 for the content itself, more for the bar.
    };

    void LateUpdate() override;
    void FollowFocus();
    void Coast(float seconds);
    void SyncScrollBar();
    /// Returns whether there was any way to go.
    bool GlideBy(Vec2 way);

    Vec2 Axes() const { return Vec2(Scrolls()); }
    Vec2 Range() const;
    Vec2 Limited(Vec2 offset) const;
    Vec2 Stretched(Vec2 offset) const;
    Rect BarTrack(int axis) const;
    Rect BarHandle(int axis) const;
    bool IsEmpty() const;

    bool horizontal_ = false;
    bool vertical_ = true;
    bool bar_ = true;
    Ref<ScrollBar> scrollBar_;
    Caption emptyNote_;

    Vec2 offset_{0};
    Vec2 reportedOffset_{0};
    Vec2 velocity_{0};
    std::optional<Vec2> goal_;
    std::optional<Drag> drag_;
    Ref<Node> followed_;
};

}  // namespace fizzwick
