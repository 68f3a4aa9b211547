#pragma once

#include <optional>
#include <vector>

#include "engine/ui/layout/layout_rules.h"

namespace fizzwick {

/// The layout algorithm, on a tree of boxes. Widths are settled before heights, because the height of a text follows
/// from its width. A box remembers its answers, so only what has changed is laid out again.
class LayoutBox {
public:
    /// The size it would like, without its margin.
    float PreferredWidth();
    float PreferredHeight(float width);

protected:
    ~LayoutBox() = default;

    /// The size of what the box shows itself, apart from its children.
    virtual float OwnWidth() = 0;
    virtual float OwnHeight(float width) = 0;

    /// Gives the box its rectangle, and its children theirs. Returns how many boxes had to be laid out.
    int Place(const Rect& rect);
    /// Drops what is remembered. It is for the caller to do the same to the ancestors.
    void Forget();

    LayoutRules rules_;
    std::vector<LayoutBox*> children_;
    /// Kept clear of children in the flow, beyond the padding: a button's lip, a scroll bar's lane.
    Edges inset_;
    /// The axes along which the children may take more room than there is.
    glm::bvec2 scrolls_{false};

    Rect rect_;       ///< In the parent.
    Vec2 extent_{0};  ///< Its size with all that overflows.

private:
    using Boxes = std::vector<LayoutBox*>;

    struct GridShape {
        size_t columns;
        float cellWidth;
    };

    Boxes InFlow() const;
    Vec2 Frame() const { return rules_.padding.Sum() + inset_.Sum(); }
    float Limited(int axis, float length) const;
    /// With its margin. `width` is its own, and matters for a height only.
    float Outer(int axis, float width);
    Align AlignOf(const LayoutBox& child) const;
    /// The length that it takes in a room that includes its margin.
    float LengthIn(int axis, float room, Align align, float width);

    float ChildrenWidth();
    float ChildrenHeight(float width);
    std::vector<float> ShareOut(const Boxes& boxes, int axis, Vec2 room) const;
    GridShape ShapeOfGrid(const Boxes& boxes, float width) const;
    float HeightOfGridRow(const Boxes& boxes, size_t first, GridShape grid) const;

    int PlaceLine(const Boxes& boxes, int axis, const Rect& area);
    int PlaceGrid(const Boxes& boxes, const Rect& area);
    int PlaceInSlot(const Rect& slot, Align alongX, Align alongY);
    int PlaceAtAnchor(Vec2 parentSize);

    std::optional<float> width_;
    std::optional<Vec2> heightForWidth_;
    bool placed_ = false;
};

}  // namespace fizzwick
