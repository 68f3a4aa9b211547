#pragma once

// A shot is all that one camera draws in one frame, culled, sorted and batched. It is plain data, made without GL.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/look.h"
#include "engine/render/material.h"
#include "engine/render/mesh/geometry.h"
#include "engine/render/quality.h"

namespace fizzwick {

/// One copy of a mesh, laid out as the shaders read it. Colours are linear.
struct MeshInstance {
    /// The top three rows of its world matrix.
    std::array<Vec4, 3> rows;
    Vec4 color;
    Vec3 emission;
    float burn;
    float metallic;
    float gloss;
    float unlit;
    float edgeWidth;
    Vec4 edge;
    Vec2 mapScale;
    Vec2 mapOffset;
};

/// What two instances must share to be drawn by one call, besides their triangles.
struct MeshState {
    int queue = MaterialData::kOpaqueQueue;
    SurfaceBlend blend = SurfaceBlend::Opaque;
    bool writesDepth = true;
    bool doubleSided = false;
    bool mirrored = false;
    bool burning = false;
    /// Unlit, edged or blended: more than the plain lit shader does.
    bool effect = false;
    Texture baseMap;
    Texture emissionMap;

    bool operator==(const MeshState&) const = default;
};

struct MeshBatch {
    std::shared_ptr<const Geometry> geometry;
    MeshState state;
    int firstInstance = 0;
    int instanceCount = 0;
};

/// A corner of an unlit quad: a particle, a piece of a trail, a sprite, a text or a contact shadow.
struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    /// sRGB and premultiplied, so alpha 0 adds light.
    Vec4 color;
};

/// Top left, top right, bottom left, bottom right.
using WorldQuad = std::array<QuadVertex, 4>;

/// In the order of drawing. Transparent meshes come between the first two.
enum class QuadPass { Ground, Effects, Labels, OnTop };

struct QuadBatch {
    QuadPass pass = QuadPass::Effects;
    Texture texture;
    int firstQuad = 0;
    int quadCount = 0;
};

struct PointLight {
    Vec3 position;
    float range;
    /// Linear, times its intensity.
    Vec3 color;
};

/// Where a camera stands and how it projects.
struct Lens {
    Mat4 view{1};
    Mat4 projection{1};
    Vec3 position{0};
    Quat rotation = kNoRotation;
    bool orthographic = false;
};

struct ShotLighting {
    AmbientLight ambient;
    /// The way that the key light travels, and its linear colour.
    Vec3 keyDirection = -kUp;
    Vec3 keyColor{1};
    float shadowStrength = 1;
    /// The linear colour that a reflection probe adds round the horizon.
    Vec3 surroundings{0};
    std::vector<PointLight> points;
};

struct ShadowMap {
    /// From the world to the key light's clip space.
    Mat4 projection{1};
    /// The side of one of its pixels in the world.
    float texel = 0;
    std::vector<MeshBatch> batches;
};

struct Shot {
    /// Where it goes: a texture, or else these pixels of the screen, from its top left.
    Texture target;
    Rect viewport;
    /// The size at which it is drawn.
    glm::ivec2 size{1};

    RenderPipeline pipeline;
    Lens lens;
    CameraBackdrop backdrop;
    ShotLighting lighting;
    std::optional<PostProfile> post;

    std::vector<MeshInstance> instances;
    ShadowMap shadows;
    std::vector<MeshBatch> opaque;
    std::vector<MeshBatch> transparent;
    std::vector<WorldQuad> quads;
    std::vector<QuadBatch> quadBatches;

    /// Of its meshes and quads, shadows included.
    int DrawCalls() const;
    int Triangles() const;
};

/// The linear light of an sRGB colour. Brightness above 1 scales the light and keeps the hue.
inline Vec3 LinearLight(Color color) {
    const Vec3 rgb(color.r, color.g, color.b);
    return rgb * rgb / std::max({color.r, color.g, color.b, 1.0f});
}

/// The colour of a quad's corner. `additive` runs from 0, covering what is behind, to 1, only adding light.
inline Vec4 QuadColor(Color color, float additive = 0) {
    const float alpha = Clamp01(color.a);
    return {color.r * alpha, color.g * alpha, color.b * alpha, alpha * (1 - additive)};
}

}  // namespace fizzwick
