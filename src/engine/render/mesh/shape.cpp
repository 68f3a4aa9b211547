/*
 * Turns a shape's description into triangles. Most kinds start as a flat rounded outline, which is
 * spun about Y or pushed along Z; tubes sweep a ring along a spline, and plain sheets are four
 * vertices. The builders lay vertices out row by row for AddGrid, and rely on good normals for the
 * winding. They divide by sizes and read points without checking, so the values must meet the
 * rules in Validate first.
 */
#include "engine/render/mesh/shape.h"

#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "base/error.h"
#include "engine/render/mesh/outline.h"

namespace fizzwick {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

float Share(std::size_t part, std::size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

Geometry Transformed(const Geometry& geometry, const Mat4& transform) {
    Geometry result;
    result.Append(geometry, transform);
    return result;
}

std::size_t RingSegments(float radius, float radians, float tolerance, int fewest) {
    // `fewest` counts a full turn, so a half turn with 6 asks for 3; the 0.01 keeps rounding error
    // from adding one. The count is then made even, here 4, which puts a column at the middle of
    // the arc.
    const int atLeast = static_cast<int>(std::ceil(static_cast<float>(fewest) * radians / kTurn - 0.01f));
    const int segments = std::max(ArcSegments(radius, radians, tolerance), atLeast);
    const int even = segments + segments % 2;
    return static_cast<std::size_t>(even);
}

/// Turns a profile (distance from the axis, height) about Y.
Geometry Turn(const Outline& profile, float tolerance, int fewest, float degrees = 360, int sides = 0) {
    const float radians = glm::radians(degrees);
    const float widest =
        std::ranges::max(profile, {}, [](const OutlinePoint& point) { return point.position.x; }).position.x;
    const std::size_t segments =
        sides > 0 ? static_cast<std::size_t>(sides) : RingSegments(widest, radians, tolerance, fewest);

    Geometry geometry;
    for (std::size_t row = 0; row < profile.size(); ++row) {
        for (std::size_t column = 0; column <= segments; ++column) {
            // The arc is centred on +Z, so a partial one has its gap towards -Z. In a full turn
            // the first and last columns share a place but have u at 1 and 0, so the texture does
            // not run backwards across the seam.
            const float angle = radians * (Share(column, segments) - 0.5f);
            const auto around = [angle](Vec2 flat) {
                return Vec3(flat.x * std::sin(angle), flat.y, flat.x * std::cos(angle));
            };
            const Vec2 uv(1 - Share(column, segments), 1 - Share(row, profile.size() - 1));
            geometry.vertices.push_back({around(profile[row].position), around(profile[row].normal), uv});
        }
    }
    geometry.AddGrid(profile.size(), segments + 1);
    if (sides > 0) geometry.Facet();
    return geometry;
}

/// From the axis round a rectangle and back to the axis.
Outline DrumProfile(float radius, float height, float bevel, float tolerance) {
    // Running upwards with the axis on the left puts the normals outside. With a bevel equal to
    // the radius and a height of twice that, the two arcs meet in a half circle, which is how
    // balls are made.
    const std::array<Vec2, 4> corners{{{0, -height / 2}, {radius, -height / 2}, {radius, height / 2}, {0, height / 2}}};
    return RoundCorners(corners, Ends::Open, bevel, tolerance);
}

void AddBall(Geometry& geometry, Vec3 center, float radius, float tolerance, int fewest) {
    // Holding the tolerance to the radius keeps RoundCorners from leaving a tiny ball's corners
    // sharp.
    geometry.Append(Turn(DrumProfile(radius, 2 * radius, radius, std::min(tolerance, radius)), tolerance, fewest),
                    glm::translate(Mat4(1), center));
}

std::vector<Vec2> Rectangle(Vec2 size, Vec2 center = {}) {
    const Vec2 half = size / 2.0f;
    return {center - half, center + Vec2(half.x, -half.y), center + half, center + Vec2(-half.x, half.y)};
}

void AddCaps(Geometry& geometry, const Outline& outline, std::uint32_t lastRow) {
    for (const auto& [a, b, c] : Triangulate(outline)) {
        // Both caps get the same corner order; AddTriangle turns each to the normals of its own
        // row.
        for (const std::uint32_t row : {0u, lastRow}) geometry.AddTriangle(row + a, row + b, row + c);
    }
}

/// Pushes an outline in X and Y through `depth` along Z.
Geometry Extrude(std::vector<Vec2> corners, float depth, float bevel, float round, float tolerance) {
    // Anticlockwise corners put the normals outside, and Triangulate depends on them. StarCorners
    // runs clockwise, so its corners are reversed here.
    if (SignedArea(corners) < 0) std::ranges::reverse(corners);
    bevel = std::min(bevel, depth / 2);
    // Corners are rounded at least as much as the bevel, where the sides have room, so that
    // pulling the outline in does not fold them over.
    const Outline outline = RoundCorners(corners, Ends::Joined, std::max(round, bevel), tolerance);

    // The edge is a drum's profile without its two points on the axis, where the caps take over.
    const float radius = 2 * bevel + 1;
    // The extra 1 in `radius` keeps the bevel clear of the axis, so trimming both ends takes off
    // just the axis points. Only the distance from `radius` counts later: a bevel of 0.1 gives
    // 1.2, the rings at the caps lie at 1.1, and the outline moves in by 0.1 there.
    Outline edge = DrumProfile(radius, depth, bevel, tolerance);
    edge = Outline(edge.begin() + 1, edge.end() - 1);

    Geometry geometry;
    for (const OutlinePoint& ring : edge) {
        for (const OutlinePoint& point : outline) {
            const Vec2 position = point.position + point.outwards * (ring.position.x - radius);
            geometry.vertices.push_back(
                {Vec3(position, ring.position.y), Vec3(point.normal * ring.normal.x, ring.normal.y)});
        }
    }
    geometry.AddGrid(edge.size(), outline.size());
    AddCaps(geometry, outline, geometry.NextIndex() - static_cast<std::uint32_t>(outline.size()));
    return geometry;
}

/// Lays the texture over the shape's two longest sides: as seen from above, or else as seen from -Z.
Geometry WithFlatUv(Geometry geometry) {
    Bounds bounds;
    for (const MeshVertex& vertex : geometry.vertices) bounds.Add(vertex.position);
    // A disc has no height, so the floor avoids dividing 0 by 0.
    const Vec3 size = glm::max(bounds.Size(), 1e-6f);
    for (MeshVertex& vertex : geometry.vertices) {
        const Vec3 share = (vertex.position - bounds.min) / size;
        vertex.uv = {share.x, 1 - (size.y < size.z ? share.z : share.y)};
    }
    return geometry;
}

std::vector<Vec2> StarCorners(int points, float outer, float inner) {
    std::vector<Vec2> corners;
    const std::size_t count = 2 * static_cast<std::size_t>(points);
    for (std::size_t i = 0; i < count; ++i) {
        const float angle = kTurn * Share(i, count);
        corners.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 == 0 ? outer : inner));
    }
    return corners;
}

/// A curve through all of `points`, as a Catmull-Rom spline.
std::vector<Vec3> SmoothPath(const std::vector<Vec3>& points, float tolerance) {
    std::vector<Vec3> path;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i];
        const Vec3 to = points[i + 1];
        const Vec3 leaving = i > 0 ? (to - points[i - 1]) / 2.0f : to - from;
        const Vec3 arriving = i + 2 < points.size() ? (points[i + 2] - from) / 2.0f : to - from;
        const float bend = std::max(glm::distance(leaving, to - from), glm::distance(arriving, to - from));
        // A straight stretch takes one step. A bend of 0.3 at tolerance 0.01 gives the square root
        // of 10, so 4 steps.
        const auto steps =
            static_cast<std::size_t>(std::clamp(std::ceil(std::sqrt(bend / (3 * tolerance))), 1.0f, 12.0f));
        for (std::size_t step = 0; step < steps; ++step) {
            const float t = Share(step, steps);
            path.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * (leaving * (1 - t) - arriving * t));
        }
    }
    path.push_back(points.back());
    return path;
}

Geometry Tube(const std::vector<Vec3>& points, float radius, float endRadius, float tolerance, int fewest) {
    const std::vector<Vec3> path = SmoothPath(points, tolerance);
    const std::size_t segments = RingSegments(std::max(radius, endRadius), kTurn, tolerance, fewest);

    Geometry geometry;
    Vec3 side = LookRotation(path[1] - path[0]) * kRight;
    for (std::size_t row = 0; row < path.size(); ++row) {
        const Vec3 along = Normalized(path[std::min(row + 1, path.size() - 1)] - path[row > 0 ? row - 1 : 0]);
        // Each ring starts from the last one's side with the part along the path taken out, so
        // columns line up from row to row without twisting.
        side = Normalized(side - along * glm::dot(side, along));
        for (std::size_t column = 0; column <= segments; ++column) {
            const Vec2 uv(Share(column, segments), Share(row, path.size() - 1));
            const Vec3 normal = glm::angleAxis(kTurn * uv.x, along) * side;
            geometry.vertices.push_back({path[row] + normal * Lerp(radius, endRadius, uv.y), normal, uv});
        }
    }
    geometry.AddGrid(path.size(), segments + 1);
    AddBall(geometry, path.front(), radius, tolerance, fewest);
    if (endRadius > 0) AddBall(geometry, path.back(), endRadius, tolerance, fewest);
    return geometry;
}

Geometry Torus(float outerRadius, float thickness, float degrees, float tolerance, int fewest) {
    const float middle = outerRadius - thickness / 2;
    // The rounding asked for is more than the sides allow, so RoundCorners cuts it to half the
    // thickness and the square becomes a circle.
    const Outline section = RoundCorners(Rectangle(Vec2(thickness), {middle, 0}), Ends::Joined, thickness,
                                         std::min(tolerance, thickness / 2));
    Geometry geometry = Turn(section, tolerance, fewest, degrees);
    if (degrees < 360) {
        for (const float end : {-degrees / 2, degrees / 2})
            AddBall(geometry, FromEuler({0, end, 0}) * kForward * middle, thickness / 2, tolerance, fewest);
    }
    return geometry;
}

Geometry Sheet(Vec3 across, Vec3 upwards, Vec3 normal) {
    Geometry geometry;
    for (const float v : {0.0f, 1.0f}) {
        for (const float u : {0.0f, 1.0f})
            geometry.vertices.push_back({across * (u - 0.5f) + upwards * (0.5f - v), normal, {u, v}});
    }
    geometry.AddGrid(2, 2);
    return geometry;
}

void Taper(Geometry& geometry, float top, float height) {
    const float slope = (top - 1) / height;
    for (MeshVertex& vertex : geometry.vertices) {
        const Vec3 flat(vertex.position.x, 0, vertex.position.z);
        // The width goes from 1 at the bottom to `top` at the top: with a top of 0.5 and a height
        // of 2, it is 0.75 halfway up.
        const float width = 1 + slope * (vertex.position.y + height / 2);
        // Narrowing tilts outward normals upwards, by an amount taken from the position before it
        // moves. With a top of 0 the triangles at the tip collapse, and stay listed until Append
        // leaves them out.
        vertex.normal.y = vertex.normal.y * width - slope * glm::dot(vertex.normal, flat);
        vertex.normal = Normalized(vertex.normal);
        vertex.position += flat * (width - 1);
    }
}

Geometry Untapered(const Shape& shape, float tolerance, int fewest) {
    const Vec3 size = shape.size;
    const float radius = size.x / 2;
    const float bevel = shape.bevel.value_or(0.12f * std::min({size.x, size.y, size.z}));
    const std::vector<Vec2> corners(shape.points.begin(), shape.points.end());
    const auto turned = [&](const Outline& profile, float height = 1) {
        // The profile has its radius from X alone, so Z is reached by stretching: an X of 2 and a
        // Z of 1 scale Z by 0.5. Append corrects the normals.
        return Transformed(Turn(profile, tolerance, fewest, shape.arc, shape.sides),
                           glm::scale(Mat4(1), {1, height, size.z / size.x}));
    };
    const auto extruded = [&](const std::vector<Vec2>& outline, float depth, float edge) {
        return WithFlatUv(Extrude(outline, depth, edge, shape.round, tolerance));
    };
    const float plate = shape.thickness.value_or(0.2f * size.x);

    switch (shape.kind) {
        case Shape::Kind::Box: return extruded(Rectangle(size), size.z, std::min(bevel, std::min(size.x, size.y) / 2));
        case Shape::Kind::Sphere:
            // The drum is as tall as it is wide, and is stretched in Y afterwards. The limit on
            // the tolerance gives each quarter of the profile at least two pieces, so a coarse
            // sphere stays fairly round.
            return turned(DrumProfile(radius, size.x, radius, std::min(tolerance, radius / 4)), size.y / size.x);
        case Shape::Kind::Capsule: return turned(DrumProfile(radius, size.y, radius, std::min(tolerance, radius / 4)));
        case Shape::Kind::Cylinder: return turned(DrumProfile(radius, size.y, bevel, tolerance));
        case Shape::Kind::Cone: {
            // The tip is an end of the open line and stays sharp; just the rim of the base is
            // rounded.
            const std::array<Vec2, 3> profile{{{0, -size.y / 2}, {radius, -size.y / 2}, {0, size.y / 2}}};
            return turned(RoundCorners(profile, Ends::Open, bevel / 2, tolerance));
        }
        case Shape::Kind::Torus: return Torus(radius, plate, shape.arc, tolerance, fewest);
        case Shape::Kind::Lathe:
            return turned(
                RoundCorners(corners, Ends::Open, std::max(shape.round, shape.bevel.value_or(0.03f)), tolerance));
        case Shape::Kind::Extrude: return extruded(corners, plate, shape.bevel.value_or(plate / 4));
        case Shape::Kind::Star:
            return extruded(StarCorners(shape.sides > 0 ? shape.sides : 5, radius, radius / 2), plate,
                            shape.bevel.value_or(plate / 4));
        case Shape::Kind::Tube: return Tube(shape.points, plate / 2, plate / 2 * shape.taper, tolerance, fewest);
        case Shape::Kind::Plane: return Sheet(kRight * size.x, kForward * size.z, kUp);
        case Shape::Kind::Quad: return Sheet(kRight * size.x, kUp * size.y, -kForward);
        case Shape::Kind::Disc: {
            // Running inwards from the rim makes the normals point up. Thickness is the width of
            // the ring here: a radius of 0.5 with 0.2 leaves a hole of radius 0.3.
            const std::array<Vec2, 2> profile{
                {{radius, 0}, {std::max(radius - shape.thickness.value_or(radius), 0.0f), 0}}};
            return WithFlatUv(turned(RoundCorners(profile, Ends::Open, 0, tolerance)));
        }
    }
    return {};
}

}  // namespace

void Shape::Validate() const {
    if (std::min({size.x, size.y, size.z, thickness.value_or(1), arc}) <= 0)
        throw Error("size, thickness and arc must be above 0");
    if (std::min({bevel.value_or(0), round, taper}) < 0) throw Error("bevel, round and taper cannot be negative");
    // 0 leaves the count to the tolerance, or to the default of 5 points for a star.
    if (sides != 0 && (sides < 3 || sides > 64)) throw Error("sides must be from 3 to 64");

    const std::size_t needed = kind == Kind::Extrude ? 3 : kind == Kind::Lathe || kind == Kind::Tube ? 2 : 0;
    if (points.size() < needed) throw Error("this shape needs at least {} points", needed);
    if (needed == 0 && !points.empty()) throw Error("this shape takes no points");
    if (std::ranges::adjacent_find(points) != points.end()) throw Error("a point is given twice in a row");
}

Geometry Shape::Tessellate(float tolerance, int fewestSides) const {
    Geometry geometry = Untapered(*this, tolerance, fewestSides);
    // A tube has already used `taper` for its end radius. Texture coordinates are set before the
    // narrowing, so the texture narrows with the shape.
    if (taper != 1 && kind != Kind::Tube) Taper(geometry, taper, size.y);
    return geometry;
}

}  // namespace fizzwick
