#pragma once

// Flat outlines with rounded corners: every shape is one of them, turned about an axis or pushed through space.

#include <array>
#include <span>
#include <vector>

#include "engine/math.h"

namespace fizzwick {

struct OutlinePoint {
    Vec2 position;
    /// To the right of the way that the outline runs: outwards, for one that runs anticlockwise.
    Vec2 normal;
    /// The step that moves the outline outwards by one unit here. It differs from the normal at a sharp corner.
    Vec2 outwards;
};

using Outline = std::vector<OutlinePoint>;

enum class Ends { Open, Joined };

/// How many straight pieces keep an arc within `tolerance` of the true curve.
int ArcSegments(float radius, float radians, float tolerance);

/// The line through `corners`, each rounded with `radius` as far as its sides allow. A corner that is too fine for
/// `tolerance` stays sharp, and appears twice, with the normal of either side. A joined outline ends on its first
/// point.
Outline RoundCorners(std::span<const Vec2> corners, Ends ends, float radius, float tolerance);

/// Twice the area, negative when the corners run clockwise.
float SignedArea(std::span<const Vec2> corners);

/// Triangles that fill a joined, anticlockwise outline, as indices into it.
std::vector<std::array<std::uint32_t, 3>> Triangulate(const Outline& outline);

}  // namespace fizzwick
