#pragma once

// What a widget asks of the layout. Lengths are in units of a screen 720 high; x runs right and y runs down.

#include <string_view>

#include "engine/math.h"

namespace fizzwick {

/// A length on each side of a rectangle.
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    /// "all", "sides top-and-bottom" or "left top right bottom".
    static Edges Parse(std::string_view text);

    Vec2 Start() const { return {left, top}; }
    Vec2 Sum() const { return {left + right, top + bottom}; }
    /// Never turns a rectangle inside out.
    Rect Inside(const Rect& rect) const {
        const Vec2 min = rect.min + Start();
        return {min, glm::max(min, rect.max - Vec2(right, bottom))};
    }

    bool operator==(const Edges&) const = default;
};

/// Ties a widget to a place in its parent, in fractions of the parent. Where `min` and `max` differ, it stretches.
struct Anchor {
    Vec2 min{0};
    Vec2 max{1};
    bool set = false;
    /// Whether the widget stays within the parent's edges. If not, its pivot sits on the point.
    bool inside = true;

    /// "top-left" ... "center" ... "bottom-right"; "fill"; "fill-top", "fill-bottom", "fill-left" and "fill-right",
    /// which run along that edge; or the numbers "x y" or "minX minY maxX maxY".
    static Anchor Parse(std::string_view text);

    static Anchor At(Vec2 point) { return {point, point, true, false}; }
    static Anchor Between(Vec2 min, Vec2 max) { return {min, max, true, false}; }

    bool operator==(const Anchor&) const = default;
};

/// How a widget places those of its children that have no anchor. In a `Stack` each of them gets all the room.
enum class Flow { Stack, Row, Column, Grid };

/// `Auto` centres in a row and stretches everywhere else. What has a fixed size is centred, not stretched.
enum class Align { Auto, Start, Center, End, Stretch };

enum class Justify { Auto, Start, Center, End, Between };

/// How far along its room a thing lies, from 0 to 1.
float FractionOf(Align align, float otherwise);
float FractionOf(Justify justify, float otherwise);

struct LayoutRules {
    // Of the widget itself. A size of 0 is left to the layout.
    Vec2 size{0};
    Vec2 minSize{0};
    Vec2 maxSize{0};
    Anchor anchor;
    Vec2 pivot{0.5f};  ///< What it turns and scales about, in fractions of itself.
    Edges margin;
    float grow = 0;  ///< Its share of the room left over in a row or column.
    Align alignSelf = Align::Auto;

    // Of its content.
    Flow flow = Flow::Stack;
    Edges padding;
    Vec2 gap{0};
    Align align = Align::Auto;        ///< Across the flow.
    Justify justify = Justify::Auto;  ///< Along it.
    int columns = 0;                  ///< Of a grid; 0 for as many as fit.
    Vec2 cell{0};

    bool operator==(const LayoutRules&) const = default;
};

}  // namespace fizzwick
