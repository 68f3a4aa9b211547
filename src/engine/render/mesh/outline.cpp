/*
 * Rounds the corners of flat lines and fills closed ones with triangles. RoundCorners gives each
 * corner a stretch of its two sides, AddCorner makes that an arc or a doubled sharp point, and
 * Triangulate skips the doubles and clips ears. A positive cross product is a left turn and
 * normals lie to the right of travel, so an outline to be filled must run anticlockwise.
 */
#include "engine/render/mesh/outline.h"

#include <numbers>

namespace fizzwick {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSame = 1e-5f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 RightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

Vec2 Turned(Vec2 vector, float radians) {
    return vector * std::cos(radians) - RightOf(vector) * std::sin(radians);
}

void AddSmooth(Outline& outline, Vec2 position, Vec2 normal) {
    // Points in one place with different normals both stay, because together they make a hard
    // edge.
    const bool repeats = !outline.empty() && glm::distance(outline.back().position, position) < kSame &&
                         glm::distance(outline.back().normal, normal) < 1e-3f;
    if (!repeats) outline.push_back({position, normal, normal});
}

/// `from` and `to` are the farthest points on either side that the rounding may reach.
void AddCorner(Outline& outline, Vec2 from, Vec2 corner, Vec2 to, float wantedRadius, float tolerance) {
    const Vec2 in = Normalized(corner - from);
    const Vec2 out = Normalized(to - corner);
    const float turn = std::atan2(Cross(in, out), glm::dot(in, out));
    if (std::abs(turn) < 0.01f) return AddSmooth(outline, corner, RightOf(in));

    // An arc of radius r leaves the side r * tan(turn / 2) before the corner. At a right angle the
    // two are equal, so a side with only 0.2 to give holds the radius to 0.2.
    const float slope = std::tan(std::abs(turn) / 2);
    const float reach = std::min({wantedRadius * slope, glm::distance(from, corner), glm::distance(corner, to)});
    const float radius = reach / slope;
    if (radius < tolerance * 0.75f) {
        // This step moves both sides out by one unit: (1, -1) where travel turns from +X to +Y.
        // The floor of 0.2 limits the spike where the line nearly doubles back.
        const Vec2 outwards = (RightOf(in) + RightOf(out)) / std::max(1 + glm::dot(in, out), 0.2f);
        outline.push_back({corner, RightOf(in), outwards});
        outline.push_back({corner, RightOf(out), outwards});
        return;
    }
    // At a right turn the bulge is negative, so the centre lies to the right and the points sit on
    // the side away from their normals.
    const float bulge = std::copysign(radius, turn);
    const Vec2 center = corner - in * reach - RightOf(in) * bulge;
    const int segments = ArcSegments(radius, std::abs(turn), tolerance);
    for (int i = 0; i <= segments; ++i) {
        const Vec2 normal = Turned(RightOf(in), turn * static_cast<float>(i) / static_cast<float>(segments));
        AddSmooth(outline, center + normal * bulge, normal);
    }
}

bool IsEar(const Outline& outline, const std::vector<std::uint32_t>& left, const std::array<std::uint32_t, 3>& ear) {
    const Vec2 a = outline[ear[0]].position;
    const Vec2 b = outline[ear[1]].position;
    const Vec2 c = outline[ear[2]].position;
    // A straight corner passes too; Geometry::AddTriangle leaves out the flat triangle that it
    // makes.
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
               const Vec2 p = outline[other].position;
               return std::ranges::count(ear, other) == 0 && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

}  // namespace

int ArcSegments(float radius, float radians, float tolerance) {
    // A chord across angle s strays radius * (1 - cos(s / 2)) from its arc, solved here for s.
    // Radius 1 and tolerance 0.01 give s = 0.283, so a quarter turn takes 6 pieces. The clamp
    // keeps a full circle between 4 and 96.
    const float step = 2 * std::acos(std::max(1 - tolerance / std::max(radius, kSame), 0.0f));
    return std::max(static_cast<int>(std::ceil(radians / std::clamp(step, kPi / 48, kPi / 2) - 0.05f)), 1);
}

Outline RoundCorners(std::span<const Vec2> corners, Ends ends, float radius, float tolerance) {
    Outline outline;
    const std::size_t count = corners.size();
    const bool open = ends == Ends::Open;
    // Two corners share the side between them; an end leaves all of it to its neighbour.
    const auto reach = [&](std::size_t corner, std::size_t neighbour) {
        const bool isEnd = open && (neighbour == 0 || neighbour == count - 1);
        return isEnd ? corners[neighbour] : (corners[corner] + corners[neighbour]) / 2.0f;
    };

    if (open) AddSmooth(outline, corners[0], RightOf(Normalized(corners[1] - corners[0])));
    for (std::size_t i = open ? 1 : 0; i < (open ? count - 1 : count); ++i) {
        AddCorner(outline, reach(i, (i + count - 1) % count), corners[i], reach(i, (i + 1) % count), radius, tolerance);
    }
    if (open) {
        AddSmooth(outline, corners[count - 1], RightOf(Normalized(corners[count - 1] - corners[count - 2])));
    } else {
        outline.push_back(outline.front());
    }
    return outline;
}

float SignedArea(std::span<const Vec2> corners) {
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) area += Cross(corners[i], corners[(i + 1) % corners.size()]);
    return area;
}

std::vector<std::array<std::uint32_t, 3>> Triangulate(const Outline& outline) {
    std::vector<std::uint32_t> left;
    for (std::uint32_t i = 0; i + 1 < outline.size(); ++i) {
        // Of several points in one place only the last stays. The closing point repeats the first
        // and is left out.
        if (glm::distance(outline[i].position, outline[i + 1].position) > kSame) left.push_back(i);
    }

    std::vector<std::array<std::uint32_t, 3>> triangles;
    // An outline that crosses itself runs out of ears, and is left partly filled.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
        const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        if (!IsEar(outline, left, ear)) {
            ++misses;
            continue;
        }
        triangles.push_back(ear);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        // Clipping can turn a neighbour into an ear, so the count starts again; a full round of
        // misses ends the loop.
        misses = 0;
    }
    return triangles;
}

}  // namespace fizzwick
