/*
 * Gathers meshes, quads and point lights for one camera, then sorts and packs them into the arrays
 * and batches of a `Shot`. A mesh that survives culling gets one entry in `instances_` and joins a
 * visible group, a shadow group or both; groups hold indices, so nothing is put in draw order
 * until `Finish`. That call then lays out the meshes, fits the shadow map to the bounds in
 * `casters_`, merges neighbouring quad groups and cuts the lights down to the pipeline's limit.
 * Culling, sorting and detail all read the lens given at construction.
 */
#include "engine/render/frame/shot_builder.h"

#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "base/sorting.h"

namespace fizzwick {
namespace {

// Something this far outside the picture may still throw its shadow into it.
constexpr float kShadowReach = 2.5f;
// Nothing farther from the camera than this throws a shadow.
constexpr float kShadowDistance = 70;
// Finer pixels in the shadow map would only make its edges hard.
constexpr float kFinestShadowTexel = 0.008f;

/// The six sides of what a camera sees, facing inwards.
std::array<Vec4, 6> FrustumPlanes(const Lens& lens) {
    // Transposing makes `rows[i]` the i-th row of the matrix. A clip-space point is inside when x,
    // y and z lie between -w and w, and each plane is one of these tests: side 0 is w + x >= 0,
    // side 1 is w - x >= 0.
    const Mat4 rows = glm::transpose(lens.projection * lens.view);
    std::array<Vec4, 6> planes;
    for (std::size_t side = 0; side < planes.size(); ++side) {
        const Vec4 plane = rows[3] + rows[static_cast<int>(side / 2)] * (side % 2 == 0 ? 1.0f : -1.0f);
        // With a unit normal the plane gives distances in world units, which `Sees` compares with
        // a radius.
        planes[side] = plane / glm::length(Vec3(plane));
    }
    return planes;
}

float LargestScale(const Mat4& world) {
    const auto squared = [&world](int axis) { return glm::dot(Vec3(world[axis]), Vec3(world[axis])); };
    return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

bool OnOddCell(Vec3 position) {
    // Cells are centred on whole numbers: x 2.4 and z 1.2 round to 2 + 1 = 3, an odd cell. A
    // negative odd sum leaves -1, hence `!= 0`.
    return (std::lround(position.x) + std::lround(position.z)) % 2 != 0;
}

MeshInstance MakeInstance(const Mat4& world, const MaterialData& material, const MeshTint& tint) {
    static constexpr PropertyBlock kNoOverrides;
    const PropertyBlock& overrides = tint.overrides ? *tint.overrides : kNoOverrides;
    const Color own = material.checkerColor && OnOddCell(world[3]) ? *material.checkerColor : material.baseColor;
    const Color color = overrides.baseColor.value_or(own) * tint.color;
    const float fade = material.fluidAlpha.value_or(1) * material.alphaMultiplier.value_or(1);
    // An opaque material ignores the alpha of its own colour and fades by the tint alone; for the
    // others `color.a` contains the tint's alpha already.
    const float alpha = material.Blend() == SurfaceBlend::Opaque ? tint.color.a : color.a * fade;
    const Color edge = material.edgeColor.value_or(Color()) * tint.color;
    const Mat4 rows = glm::transpose(world);
    return {
        .rows = {rows[0], rows[1], rows[2]},
        .color = Vec4(LinearLight(color), Clamp01(alpha)),
        .emission = LinearLight(overrides.emissionColor.value_or(material.emissionColor)) * tint.glow,
        .burn = Clamp01(overrides.burnAmount.value_or(material.burnAmount)),
        .metallic = overrides.metallic.value_or(material.metallic),
        .gloss = material.gloss,
        .unlit = material.unlit ? 1.0f : 0.0f,
        .edgeWidth = material.edgeColor ? material.edgeWidth : 0,
        .edge = Vec4(LinearLight(edge), Clamp01(edge.a * fade)),
        .mapScale = material.mapScale,
        .mapOffset = material.mapOffset,
    };
}

MeshState MakeState(const Mat4& world, const MaterialData& material, const MeshInstance& instance) {
    // An opaque material with an instance alpha below 1 is drawn as a transparent one: blended,
    // without writing depth, and in the transparent queue unless the material sets a queue itself.
    const bool fading = material.Blend() == SurfaceBlend::Opaque && instance.color.a < 1;
    const SurfaceBlend blend = fading ? SurfaceBlend::Alpha : material.Blend();
    const int usualQueue = blend == SurfaceBlend::Opaque ? MaterialData::kOpaqueQueue : MaterialData::kTransparentQueue;
    return {
        .queue = material.renderQueue < 0 ? usualQueue : material.renderQueue,
        .blend = blend,
        .writesDepth = material.WritesDepth() && !fading,
        .doubleSided = material.doubleSided,
        .mirrored = glm::determinant(glm::mat3(world)) < 0,
        .burning = instance.burn > 0,
        .effect = blend != SurfaceBlend::Opaque || material.unlit || material.edgeColor,
        .baseMap = material.baseMap,
        .emissionMap = material.emissionMap,
    };
}

/// What the camera sees up to the shadow distance, as the key light sees it.
Bounds ViewFromLight(const Lens& lens, const glm::mat3& toLight) {
    const Mat4 toWorld = glm::inverse(lens.projection * lens.view);
    const auto corner = [&toWorld](float x, float y, float z) {
        const Vec4 point = toWorld * Vec4(x, y, z, 1);
        return Vec3(point) / point.w;
    };
    Bounds bounds;
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {-1.0f, 1.0f}) {
            // Each edge of the view is followed for 1.3 * 70 = 91 units from the near plane; with
            // 910 units between near and far, that is a fraction of 0.1. Corner edges run aslant,
            // so they need more than 70 units to reach a depth of 70.
            const Vec3 near = corner(x, y, -1);
            const Vec3 far = corner(x, y, 1);
            bounds.Add(toLight * near);
            bounds.Add(toLight * Lerp(near, far, 1.3f * kShadowDistance / glm::distance(near, far)));
        }
    }
    return bounds;
}

}  // namespace

// The planes and the light's rotation are computed from `shot_`, not from the emptied parameter,
// so `shot_` must stay declared before them. `toLight_` only rotates, so a radius keeps its length
// in light space.
ShotBuilder::ShotBuilder(Shot shot)
    : shot_(std::move(shot)),
      planes_(FrustumPlanes(shot_.lens)),
      toLight_(glm::mat3_cast(glm::inverse(LookRotation(shot_.lighting.keyDirection)))) {}

bool ShotBuilder::Sees(Vec3 center, float radius) const {
    for (const Vec4& plane : planes_) {
        // Only a sphere wholly behind one plane is dropped; one just outside a corner of the view
        // can still pass.
        if (plane.x * center.x + plane.y * center.y + plane.z * center.z + plane.w < -radius) return false;
    }
    return true;
}

float ShotBuilder::PixelsPerUnit(Vec3 position) const {
    // With `projection[1][1]` at 2 and a height of 1000, one unit covers 1000 pixels at depth 1
    // and 100 at depth 10. Smaller depths count as 1, so that a point at or behind the camera
    // gives no infinite or negative size.
    const float atUnitDepth = shot_.lens.projection[1][1] * static_cast<float>(shot_.size.y) / 2;
    return shot_.lens.orthographic ? atUnitDepth : atUnitDepth / std::max(Depth(position), 1.0f);
}

float ShotBuilder::Depth(Vec3 position) const {
    const Mat4& view = shot_.lens.view;
    return view[0].z * position.x + view[1].z * position.y + view[2].z * position.z + view[3].z;
}

void ShotBuilder::AddMesh(const MeshSection& section, const Mat4& world, const MaterialData& material,
                          const MeshTint& tint) {
    const Vec3 center = world * Vec4(section.Center(), 1);
    const float scale = LargestScale(world);
    const float radius = section.Radius() * scale;
    if (scale < 1e-5f || tint.color.a <= 0 || !Sees(center, radius + kShadowReach)) return;

    const bool shadowsOn = shot_.pipeline.shadowMapSize > 0 && shot_.lighting.shadowStrength > 0;
    const bool casts =
        shadowsOn && material.castShadows && tint.castShadows && tint.color.a > 0.5f && Depth(center) < kShadowDistance;
    const bool seen = Sees(center, radius);
    if (!seen && !casts) return;

    // The instance goes in before either `Join`, which records the last index of `instances_`. The
    // visible and the shadow group share this one entry.
    instances_.push_back(MakeInstance(world, material, tint));
    if (seen) Join(section, MakeState(world, material, instances_.back()), false, center, scale);
    if (casts) {
        // The default state lets the casters of a section share one shadow group, whatever their
        // materials.
        Join(section, {}, true, center, scale);
        const Vec3 fromLight = toLight_ * center;
        casters_.Add(fromLight - radius);
        casters_.Add(fromLight + radius);
    }
}

void ShotBuilder::Join(const MeshSection& section, const MeshState& state, bool forShadows, Vec3 center, float scale) {
    // One section may have several groups, one per state. They are found by index, because
    // `groups_` may move in memory as it grows.
    const auto [first, last] = groupsOfSection_.equal_range(&section);
    auto found = std::find_if(first, last, [&](const auto& entry) {
        return groups_[entry.second].forShadows == forShadows && groups_[entry.second].state == state;
    });
    if (found == last) {
        found = groupsOfSection_.emplace(&section, groups_.size());
        groups_.push_back({&section, state, forShadows});
    }

    Group& group = groups_[found->second];
    const float depth = Depth(center);
    // Multiplying by the scale gives pixels per unit of the section's own geometry, which is what
    // `FinishMeshes` needs for its tolerance. The member that appears largest decides for the
    // group.
    group.pixelsPerUnit = std::max(group.pixelsPerUnit, PixelsPerUnit(center) * scale);
    group.nearest = std::min(group.nearest, depth);
    group.members.emplace_back(depth, instances_.size() - 1);
}

void ShotBuilder::BeginQuads(QuadPass pass, const Texture& texture, Vec3 position, int order) {
    quadGroups_.push_back({{pass, texture, static_cast<int>(quads_.size())}, order, Depth(position)});
}

void ShotBuilder::AddQuad(const WorldQuad& quad) {
    quads_.push_back(quad);
    // The quad counts towards the latest group, so `BeginQuads` has to come first.
    ++quadGroups_.back().batch.quadCount;
}

void ShotBuilder::AddQuad(Vec3 center, Vec3 right, Vec3 up, const Rect& uv, Vec4 color) {
    AddQuad({{
        {center - right + up, uv.min, color},
        {center + right + up, {uv.max.x, uv.min.y}, color},
        {center - right - up, {uv.min.x, uv.max.y}, color},
        {center + right - up, uv.max, color},
    }});
}

void ShotBuilder::AddLight(const PointLight& light) {
    if (shot_.pipeline.pointLights > 0 && light.range > 0 && Sees(light.position, light.range))
        shot_.lighting.points.push_back(light);
}

Shot ShotBuilder::Finish() && {
    // Shadows come after meshes because they may clear batches that `FinishMeshes` made. Sorting
    // the groups there also outdates the indices in `groupsOfSection_`, so nothing can be added
    // afterwards.
    FinishMeshes();
    FinishShadows();
    FinishQuads();
    FinishLights();
    return std::move(shot_);
}

void ShotBuilder::FinishMeshes() {
    // Solid things go near to far, to hide what is behind them before it is shaded, and the largest last, as floors
    // are. Transparent ones go far to near.
    StableSortBy(groups_, [](const Group& group) {
        const bool solid = group.state.blend == SurfaceBlend::Opaque;
        // A transparent group is placed by its nearest member: nearest depths of 30 and 5 give
        // keys -30 and -5, so the farther group is drawn first.
        return std::tuple(group.state.queue,
                          solid ? static_cast<float>(group.members.size()) * group.section->Radius() : -group.nearest);
    });

    // An instance is copied at most twice, once for the picture and once for the shadows.
    shot_.instances.reserve(2 * instances_.size());
    for (Group& group : groups_) {
        const bool solid = group.state.blend == SurfaceBlend::Opaque;
        if (!solid) std::ranges::sort(group.members, std::greater());

        // Turns a tolerance in pixels into one in the section's units: 0.5 pixels at 50 pixels per
        // unit is 0.01, or 0.02 for shadows.
        const float tolerance = shot_.pipeline.meshTolerance * (group.forShadows ? 2.0f : 1.0f) / group.pixelsPerUnit;
        const bool far = group.pixelsPerUnit < shot_.pipeline.farPixels;
        const auto& geometry = group.section->Triangles(tolerance, far);
        auto& batches = group.forShadows ? shot_.shadows.batches : solid ? shot_.opaque : shot_.transparent;
        // The batch starts at the current end of the instances, so it has to be recorded before
        // its members are appended.
        batches.push_back({geometry, std::move(group.state), static_cast<int>(shot_.instances.size()),
                           static_cast<int>(group.members.size())});
        for (const auto& member : group.members) shot_.instances.push_back(instances_[member.second]);
    }
}

void ShotBuilder::FinishShadows() {
    if (casters_.IsEmpty()) return;
    const Bounds view = ViewFromLight(shot_.lens, toLight_);
    // Only the part where casters and view overlap, seen along the light, needs the map.
    const Rect area = Rect{casters_.min, casters_.max}.Intersection({view.min, view.max});
    if (area.IsEmpty()) return shot_.shadows.batches.clear();

    // The map grows in steps and moves by whole pixels, so that the edges of shadows hold still as things move.
    const auto pixels = static_cast<float>(shot_.pipeline.shadowMapSize);
    const float needed = std::max(std::max(area.Size().x, area.Size().y) * 1.03f / pixels, kFinestShadowTexel);
    // Rounds up to the next quarter power of two, steps of about 19%: 0.02 becomes 2^-5.5, about
    // 0.022. Small changes in the area thus leave the texel as it is.
    const float texel = std::exp2(std::ceil(4 * std::log2(needed)) / 4);
    const Vec2 center = glm::round(area.Center() / texel) * texel;
    const float half = texel * pixels / 2;
    shot_.shadows.texel = texel;
    // The depth range comes from the casters alone, so one between the light and the view is not
    // clipped away.
    shot_.shadows.projection = glm::orthoLH_NO(center.x - half, center.x + half, center.y - half, center.y + half,
                                               casters_.min.z - 1, casters_.max.z + 1) *
                               Mat4(toLight_);
}

void ShotBuilder::FinishQuads() {
    StableSortBy(quadGroups_,
                 [](const QuadGroup& group) { return std::tuple(group.batch.pass, group.order, -group.depth); });

    shot_.quads.reserve(quads_.size());
    auto& batches = shot_.quadBatches;
    for (const auto& [group, order, depth] : quadGroups_) {
        if (group.quadCount == 0) continue;
        // Sorted neighbours with the same pass and texture become one batch: groups of 2 and 3
        // quads in one texture, then 1 in another, give batches of 5 and 1. Quads are copied in
        // sorted order, which keeps each batch contiguous.
        if (batches.empty() || batches.back().pass != group.pass || batches.back().texture != group.texture) {
            batches.push_back({group.pass, group.texture, static_cast<int>(shot_.quads.size())});
        }
        batches.back().quadCount += group.quadCount;
        const auto first = quads_.begin() + group.firstQuad;
        shot_.quads.insert(shot_.quads.end(), first, first + group.quadCount);
    }
}

void ShotBuilder::FinishLights() {
    auto& lights = shot_.lighting.points;
    StableSortBy(lights, [this](const PointLight& light) {
        return -glm::length(light.color) * light.range * PixelsPerUnit(light.position);
    });
    // The strongest lights on screen come first and the rest are cut. A negative limit counts as 0
    // instead of wrapping to a huge size.
    lights.resize(std::min(lights.size(), static_cast<std::size_t>(std::max(shot_.pipeline.pointLights, 0))));
}

}  // namespace fizzwick
