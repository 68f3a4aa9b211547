#pragma once

#include "engine/math.h"

namespace fizzwick {

/// Moves, turns and scales points of the plane.
struct Transform2D {
    glm::mat2 axes{1};
    Vec2 origin{0};

    Vec2 operator()(Vec2 point) const { return axes * point + origin; }

    /// The upright rectangle around the transformed one.
    Rect operator()(const Rect& rect) const {
        const Vec2 half = rect.Size() / 2.0f;
        const Vec2 reach = glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y);
        const Vec2 center = (*this)(rect.Center());
        return {center - reach, center + reach};
    }

    /// Applies `inner` first.
    Transform2D operator*(const Transform2D& inner) const { return {axes * inner.axes, (*this)(inner.origin)}; }

    bool IsInvertible() const { return std::abs(glm::determinant(axes)) > 1e-8f; }

    Transform2D Inverse() const {
        const glm::mat2 inverse = IsInvertible() ? glm::inverse(axes) : glm::mat2(0);
        return {inverse, -(inverse * origin)};
    }
};

}  // namespace fizzwick
