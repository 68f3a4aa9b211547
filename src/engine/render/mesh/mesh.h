#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh/shape.h"

namespace fizzwick {

/// A shape in its place within a mesh.
struct MeshPart {
    Shape shape;
    Mat4 transform{1};
    Finish finish;
    bool underside = true;
};

/// The parts of a mesh that move together and share a material, merged so that one call draws them all. Triangles are
/// made when first asked for, at the fineness asked for.
class MeshSection {
public:
    explicit MeshSection(std::vector<MeshPart> parts);

    /// Triangles within about `tolerance` of the true surface. Parts too small to matter at that fineness are left out.
    /// `coarseCurves` lets the curves stray three times as far, turns with as few as four sides, and leaves out parts
    /// twice as large, unless they glow.
    const std::shared_ptr<const Geometry>& Triangles(float tolerance, bool coarseCurves = false) const;

    /// A sphere round it.
    Vec3 Center() const { return center_; }
    float Radius() const { return radius_; }

private:
    Geometry Build(float tolerance, bool far) const;

    std::vector<MeshPart> parts_;
    std::vector<float> partSizes_;
    Vec3 center_{0};
    float radius_ = 0;
    mutable std::array<std::array<std::shared_ptr<const Geometry>, 20>, 2> levels_;
};

struct MeshData {
    static constexpr int kNoBone = -1;

    struct Piece {
        std::shared_ptr<const MeshSection> section;
        /// Which of a renderer's materials it is drawn with.
        int slot = 0;
        /// Its place in `boneNames`.
        int bone = kNoBone;
    };

    std::string name;
    std::vector<Piece> pieces;
    std::vector<std::string> boneNames;
    /// A plainer shape that stands in for it where one of its units is fewer than `farBelow` pixels on screen, as
    /// hundreds of crates or fifty robots are when a whole island is in view. It shares `boneNames`.
    std::shared_ptr<const MeshData> far;
    float farBelow = 0;
};

/// A model's shape: a cheap handle to data that never changes.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::shared_ptr<const MeshData> data) : data_(std::move(data)) {}

    /// "FILE/NAME" for a mesh in assets/meshes/FILE.xml, or a single shape such as "Box size=1,0.5,1 bevel=0.1".
    static Mesh Parse(std::string_view text);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Mesh&) const = default;
    /// No mesh reads as one without pieces.
    const MeshData* operator->() const;

private:
    std::shared_ptr<const MeshData> data_;
};

}  // namespace fizzwick
