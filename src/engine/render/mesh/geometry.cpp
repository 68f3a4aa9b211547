/*
 * Collects triangles as indices into a shared vertex list and rewrites those lists. Vertices, with
 * their normals, must be stored before the triangles that use them, because grids and appended
 * geometry take the winding from those normals, whatever order the corners come in. The other
 * passes move a list out and refill it.
 */
#include "engine/render/mesh/geometry.h"

#include <utility>

namespace fizzwick {
namespace {

Vec3 AreaNormal(const std::vector<MeshVertex>& vertices, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    return glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
}

}  // namespace

void Geometry::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 face = AreaNormal(vertices, a, b, c);
    // The cross product is twice the area long, so triangles below 1e-7 square units go, such as
    // the collapsed cells where a grid meets an axis.
    if (glm::length(face) < 2e-7f) return;
    if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Geometry::AddGrid(std::size_t rows, std::size_t columns) {
    // The grid has to be the newest vertices in the list. With 2 rows of 3 starting at index 0,
    // the first cell gives triangles 0, 1, 4 and 0, 4, 3.
    const std::size_t first = vertices.size() - rows * columns;
    for (std::size_t row = 0; row + 1 < rows; ++row) {
        for (std::size_t column = 0; column + 1 < columns; ++column) {
            const auto near = static_cast<std::uint32_t>(first + row * columns + column);
            const auto far = static_cast<std::uint32_t>(near + columns);
            AddTriangle(near, near + 1, far + 1);
            AddTriangle(near, far + 1, far);
        }
    }
}

void Geometry::Append(const Geometry& other, const Mat4& transform) {
    const std::uint32_t first = NextIndex();
    // The inverse transpose keeps normals square to their surface under uneven scaling. A
    // mirroring transform reverses the winding, which AddTriangle then turns back.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (MeshVertex vertex : other.vertices) {
        vertex.position = transform * Vec4(vertex.position, 1);
        vertex.normal = Normalized(forNormals * vertex.normal);
        vertices.push_back(vertex);
    }
    for (std::size_t i = 0; i < other.indices.size(); i += 3) {
        AddTriangle(first + other.indices[i], first + other.indices[i + 1], first + other.indices[i + 2]);
    }
}

void Geometry::Facet() {
    const Geometry smooth = std::exchange(*this, {});
    for (std::size_t i = 0; i < smooth.indices.size(); ++i) {
        const std::uint32_t* triangle = &smooth.indices[i - i % 3];
        indices.push_back(NextIndex());
        vertices.push_back(smooth.vertices[smooth.indices[i]]);
        vertices.back().normal = glm::normalize(AreaNormal(smooth.vertices, triangle[0], triangle[1], triangle[2]));
    }
}

void Geometry::RemoveUnderside() {
    const std::vector<std::uint32_t> all = std::exchange(indices, {});
    for (std::size_t i = 0; i < all.size(); i += 3) {
        const Vec3 facing = glm::normalize(AreaNormal(vertices, all[i], all[i + 1], all[i + 2]));
        // Drops triangles whose normal dips more than about 27 degrees below level. Their vertices
        // stay until RemoveUnusedVertices.
        if (facing.y > -0.45f) indices.insert(indices.end(), {all[i], all[i + 1], all[i + 2]});
    }
}

void Geometry::RemoveUnusedVertices() {
    constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();
    const std::vector<MeshVertex> all = std::exchange(vertices, {});
    std::vector<std::uint32_t> moved(all.size(), kUnused);
    for (std::uint32_t& index : indices) {
        // Vertices are kept in order of first use: indices 4, 2, 3 become 0, 1, 2.
        if (moved[index] == kUnused) {
            moved[index] = NextIndex();
            vertices.push_back(all[index]);
        }
        index = moved[index];
    }
}

}  // namespace fizzwick
