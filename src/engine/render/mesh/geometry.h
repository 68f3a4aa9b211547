#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math.h"
#include "engine/render/bitmap.h"

namespace fizzwick {

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return max.x < min.x; }
    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

/// What a vertex keeps of its own look, so that one mesh with one material can have a dark visor and glowing eyes.
struct Finish {
    Pixel color{255, 255, 255, 255};
    /// 255 takes colour, emission, metal and gloss from the material; 0 keeps its own.
    std::uint8_t paint = 255;
    std::uint8_t glow = 255;
    std::uint8_t metallic = 0;
    std::uint8_t gloss = 0;
};

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0};
    Vec2 uv{0};
    Finish finish;
};

/// Triangles in memory. Seen from outside, each runs clockwise.
struct Geometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(vertices.size()); }

    /// Turns the triangle to face the way of its normals, and leaves it out if it has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Joins the last `rows` x `columns` vertices, laid out row by row, into a sheet.
    void AddGrid(std::size_t rows, std::size_t columns);
    void Append(const Geometry& other, const Mat4& transform = Mat4(1));

    /// Gives every triangle a normal of its own.
    void Facet();
    /// Drops what faces down, which a camera above never sees.
    void RemoveUnderside();
    void RemoveUnusedVertices();
};

}  // namespace fizzwick
