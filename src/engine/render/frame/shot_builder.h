#pragma once

#include <span>
#include <unordered_map>

#include "engine/render/frame/shot.h"
#include "engine/render/mesh/mesh.h"

namespace fizzwick {

/// How one renderer differs from its material.
struct MeshTint {
    const PropertyBlock* overrides = nullptr;
    /// Multiplies the base colour. Alpha below 1 fades even an opaque material.
    Color color;
    /// Multiplies the emission.
    float glow = 1;
    bool castShadows = true;
};

/// Fills a shot with what the scene's components hand it: drops what the camera cannot see, and merges the rest into as
/// few draw calls as it can.
class ShotBuilder {
public:
    /// `shot` has its size, pipeline, lens and key light already.
    explicit ShotBuilder(Shot shot);

    const Shot& Current() const { return shot_; }
    bool Sees(Vec3 center, float radius) const;
    /// The length on screen, in pixels, of one unit at `position`.
    float PixelsPerUnit(Vec3 position) const;

    /// `section` must live until `Finish`.
    void AddMesh(const MeshSection& section, const Mat4& world, const MaterialData& material,
                 const MeshTint& tint = {});
    /// The quads added from here on stay together and in order. Groups are drawn by pass, then `order`, then far to
    /// near.
    void BeginQuads(QuadPass pass, const Texture& texture, Vec3 position, int order = 0);
    void AddQuad(const WorldQuad& quad);
    /// `right` and `up` reach from the centre to the edges.
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, const Rect& uv, Vec4 color);
    void AddLight(const PointLight& light);

    Shot Finish() &&;

private:
    /// The instances of one section in one state.
    struct Group {
        const MeshSection* section;
        MeshState state;
        bool forShadows;
        /// The largest that any of them appears.
        float pixelsPerUnit = 0;
        float nearest = std::numeric_limits<float>::max();
        /// Depth, and place in `instances_`.
        std::vector<std::pair<float, std::uint32_t>> members;
    };

    struct QuadGroup {
        QuadBatch batch;
        int order;
        float depth;
    };

    float Depth(Vec3 position) const;
    void Join(const MeshSection& section, const MeshState& state, bool forShadows, Vec3 center, float scale);
    void FinishMeshes();
    void FinishShadows();
    void FinishQuads();
    void FinishLights();

    Shot shot_;
    std::array<Vec4, 6> planes_;
    glm::mat3 toLight_;
    Bounds casters_;
    std::vector<MeshInstance> instances_;
    std::vector<Group> groups_;
    std::unordered_multimap<const MeshSection*, std::size_t> groupsOfSection_;
    std::vector<WorldQuad> quads_;
    std::vector<QuadGroup> quadGroups_;
};

}  // namespace fizzwick
