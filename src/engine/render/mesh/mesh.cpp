#include "engine/render/mesh/mesh.h"

#include "engine/render/assets/render_assets.h"

namespace fizzwick {
namespace {

// Every second level halves the tolerance.
constexpr float kCoarsest = 0.25f;
// A part is left out when it is no larger than this many tolerances.
constexpr float kSmallestPart = 3.5f;
// Where a whole crowd is a few pixels a unit, curves may stray this much further and parts twice as small go, but for
// those that glow: across an island, a robot's lights are what tells it apart.
constexpr float kFarCurves = 3;
constexpr float kFarSmallestPart = 2 * kSmallestPart;
// And a part a few pixels round is as round with four sides as with six.
constexpr int kFarFewestSides = 4;

Geometry Tessellate(const MeshPart& part, float tolerance, int fewestSides = Shape::kFewestSides) {
    const glm::mat3 axes(part.transform);
    const float scale = std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});

    Geometry geometry;
    geometry.Append(part.shape.Tessellate(tolerance / scale, fewestSides), part.transform);
    if (!part.underside) geometry.RemoveUnderside();
    for (MeshVertex& vertex : geometry.vertices) vertex.finish = part.finish;
    return geometry;
}

}  // namespace

MeshSection::MeshSection(std::vector<MeshPart> parts) : parts_(std::move(parts)) {
    constexpr float kRough = 0.02f;
    Bounds whole;
    std::vector<Vec3> points;
    for (const MeshPart& part : parts_) {
        Bounds bounds;
        for (const MeshVertex& vertex : Tessellate(part, kRough).vertices) {
            bounds.Add(points.emplace_back(vertex.position));
            whole.Add(vertex.position);
        }
        partSizes_.push_back(bounds.IsEmpty() ? 0 : glm::length(bounds.Size()));
    }
    center_ = whole.Center();
    for (const Vec3 point : points) radius_ = std::max(radius_, glm::distance(point, center_) + kRough);
}

const std::shared_ptr<const Geometry>& MeshSection::Triangles(float tolerance, bool coarseCurves) const {
    auto& levels = levels_[coarseCurves ? 1 : 0];
    const float finest = static_cast<float>(levels.size() - 1);
    const float level = std::clamp(std::round(2 * std::log2(kCoarsest / std::max(tolerance, 1e-6f))), 0.0f, finest);
    auto& triangles = levels[static_cast<std::size_t>(level)];
    if (!triangles) triangles = std::make_shared<Geometry>(Build(kCoarsest * std::exp2(-level / 2), coarseCurves));
    return triangles;
}

Geometry MeshSection::Build(float tolerance, bool far) const {
    const float largest = std::ranges::max(partSizes_);
    const float smallest = std::min(kSmallestPart * tolerance, largest);
    const float smallestDull = std::min((far ? kFarSmallestPart : kSmallestPart) * tolerance, largest);
    Geometry geometry;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const bool glows = parts_[i].finish.glow > 0;
        if (partSizes_[i] >= (glows ? smallest : smallestDull))
            geometry.Append(far ? Tessellate(parts_[i], tolerance * kFarCurves, kFarFewestSides)
                                : Tessellate(parts_[i], tolerance));
    }
    geometry.RemoveUnusedVertices();
    return geometry;
}

Mesh Mesh::Parse(std::string_view text) {
    return Mesh(RenderAssets::Current().FindMesh(text));
}

const MeshData* Mesh::operator->() const {
    static const MeshData kNone;
    return data_ ? data_.get() : &kNone;
}

}  // namespace fizzwick
