/*
 * Draws one shot with OpenGL. Paint first sends the uniforms, instances and quads to the GPU, then
 * renders the shadow map, then the target in a fixed order of passes. The passes share GL state,
 * so each relies on what earlier ones left set, above all the depth mask. Meshes are uploaded when
 * first drawn and kept until EndFrame finds their geometry gone; mesh shader variants are compiled
 * when first asked for, which WarmUp can do ahead of drawing.
 */
#include "engine/render/gl/shot_painter.h"

#include <bit>

#include <epoxy/gl.h>
#include <fmt/format.h>

#include "base/files.h"

namespace fizzwick {
namespace {

constexpr unsigned kBaseMapUnit = 0;
constexpr unsigned kEmissionMapUnit = 1;
constexpr unsigned kShadowMapUnit = 2;
constexpr std::size_t kMostLights = 16;

/// The uniform block of shaders/shot.glsl.
struct ShotUniforms {
    Mat4 viewProjection;
    Mat4 shadowProjection;
    Vec4 eye;
    Vec4 toKey, keyColor;
    Vec4 sky, ground;
    Vec4 toRim, rimColor;
    Vec4 toSoftbox, surroundings;
    Vec4 fogColor;
    // These eight four-byte values fill two rows of 16 bytes, so the arrays after them start on a
    // 16-byte boundary, as a std140 block wants for vectors.
    float fogStart, fogSlope, shadowTexel, shadowReach;
    float shadowStrength, outputScale, flip;
    int lightCount;
    std::array<Vec4, kMostLights> lightPlaces;
    std::array<Vec4, kMostLights> lightColors;
};

ShotUniforms MakeUniforms(const Shot& shot, float headroom) {
    const ShotLighting& lighting = shot.lighting;
    const AmbientLight& ambient = lighting.ambient;
    const Lens& lens = shot.lens;
    const auto linear = [](Color color) { return Vec4(LinearLight(color), 0); };
    const auto fromCamera = [&lens](Vec3 direction) { return Vec4(lens.rotation * glm::normalize(direction), 0); };
    constexpr float kShadowBlurTexels = 2.6f;

    // An orthographic eye is moved back 1000 units, with that distance in w; a perspective one has
    // 0 there. Fog from 25 to 60 gives a slope of 1/35, and the floor of 0.01 keeps the division
    // finite when both ends meet. Without shadow batches the strength is 0, since PaintShadows
    // then leaves old depth in the map.
    ShotUniforms uniforms{
        .viewProjection = lens.projection * lens.view,
        .shadowProjection = shot.shadows.projection,
        .eye =
            lens.orthographic ? Vec4(lens.position - lens.rotation * kForward * 1000.0f, 1000) : Vec4(lens.position, 0),
        .toKey = Vec4(-lighting.keyDirection, 0),
        .keyColor = Vec4(lighting.keyColor, 0),
        .sky = linear(ambient.sky),
        .ground = linear(ambient.ground),
        .toRim = fromCamera({0.8f, 0.45f, 0.4f}),
        .rimColor = linear(ambient.rim),
        .toSoftbox = fromCamera({-0.62f, 0.66f, -0.42f}),
        .surroundings = Vec4(lighting.surroundings, 0),
        .fogColor = ambient.fogColor.ToVec4(),
        .fogStart = ambient.fogStart,
        .fogSlope = ambient.fog ? 1 / std::max(ambient.fogEnd - ambient.fogStart, 0.01f) : 0,
        .shadowTexel = shot.shadows.texel,
        .shadowReach = kShadowBlurTexels / static_cast<float>(std::max(shot.pipeline.shadowMapSize, 1)),
        .shadowStrength = shot.shadows.batches.empty() ? 0 : lighting.shadowStrength,
        .outputScale = 1 / headroom,
        // A texture's first row is its top, where GL draws the bottom.
        .flip = shot.target ? -1.0f : 1.0f,
    };
    // The initializer leaves lightCount out, so it starts at zero. Lights past the sixteenth are
    // dropped. A range of 3 puts 1/9 in w.
    for (const PointLight& light : std::span(lighting.points).first(std::min(lighting.points.size(), kMostLights))) {
        const auto index = static_cast<std::size_t>(uniforms.lightCount++);
        uniforms.lightPlaces[index] = Vec4(light.position, 1 / (light.range * light.range));
        uniforms.lightColors[index] = Vec4(light.color, 0);
    }
    return uniforms;
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Zero means no shadow map. WarmUp and PaintMeshes both ask here, so their variants match; a
// setting of 64 becomes 32.
int ShadowTaps(const RenderPipeline& pipeline) {
    return pipeline.shadowMapSize > 0 ? std::clamp(pipeline.shadowTaps, 1, 32) : 0;
}

}  // namespace

ShotPainter::ShadowTarget::ShadowTarget(int size) : depth(size, size, gl::Format::Depth), framebuffer(size, size) {
    framebuffer.Attach(depth, gl::Format::Depth);
}

// common_ must stay declared before the programs, because members are built in that order and
// LoadProgram reads it.
ShotPainter::ShotPainter(Gpu& gpu)
    : gpu_(gpu),
      common_(ReadTextFile(AssetPath("shaders/shot.glsl"))),
      shadowProgram_(LoadProgram("shadow")),
      backdropProgram_(LoadProgram("backdrop")),
      quadProgram_(LoadProgram("quad")) {
    quads_.array.Attach(quads_.vertices, sizeof(QuadVertex),
                        {{0, 3, offsetof(QuadVertex, position)},
                         {1, 2, offsetof(QuadVertex, uv)},
                         {2, 4, offsetof(QuadVertex, color)}});
}

void ShotPainter::Paint(const Shot& shot, const gl::Framebuffer& target, float headroom) {
    uniforms_.Upload(std::array{MakeUniforms(shot, headroom)});
    uniforms_.BindAsBlock(0);
    instances_.Upload(shot.instances);
    UploadQuads(shot);

    // glClear obeys the scissor test and the depth mask, so both are reset before anything is
    // cleared; the last Paint left depth writes off.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    PaintShadows(shot);

    target.Bind();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Opaque meshes fill the depth buffer first; PaintMeshes then leaves depth writes off for the
    // passes that follow.
    PaintMeshes(shot, shot.opaque);
    PaintBackdrop(shot.backdrop);
    PaintQuads(shot, QuadPass::Ground, QuadPass::Ground);
    PaintMeshes(shot, shot.transparent);
    PaintQuads(shot, QuadPass::Effects, QuadPass::OnTop);
    // PaintQuads leaves the depth test as its last batch needed it.
    glDisable(GL_DEPTH_TEST);
}

void ShotPainter::WarmUp(const RenderPipeline& pipeline) {
    // Bits 8, 4, 2 and 1 are point lights, textured, burning and effect, so 5 compiles a textured
    // effect.
    for (unsigned bits = 0; bits < (pipeline.pointLights > 0 ? 16u : 8u); ++bits) {
        MeshProgram({ShadowTaps(pipeline), (bits & 8) != 0, (bits & 4) != 0, (bits & 2) != 0, (bits & 1) != 0});
    }
}

void ShotPainter::EndFrame() {
    std::erase_if(meshes_, [](const auto& entry) { return entry.first.expired(); });
}

void ShotPainter::UploadQuads(const Shot& shot) {
    // Indices attach to the bound vertex array, so this one comes first.
    quads_.array.Bind();
    quads_.vertices.Upload(shot.quads);
    if (shot.quads.size() <= quadCapacity_) return;

    // The index pattern never changes, so it is rebuilt only on growth: 5 quads make room for 8,
    // with 48 indices. Quad 1 gets 4, 5, 6, 6, 5, 7.
    quadCapacity_ = std::bit_ceil(shot.quads.size());
    std::vector<std::uint32_t> indices;
    for (std::uint32_t first = 0; first < 4 * quadCapacity_; first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }
    quads_.indices.Upload(indices);
}

void ShotPainter::PaintShadows(const Shot& shot) {
    const int size = shot.pipeline.shadowMapSize;
    if (size <= 0) return shadowTarget_.reset();
    if (!shadowTarget_ || shadowTarget_->depth.Width() != size) shadowTarget_.emplace(size);
    shadowTarget_->depth.Bind(kShadowMapUnit);
    if (shot.shadows.batches.empty()) return;

    shadowTarget_->framebuffer.Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both sides cast shadows. The offset pushes depth away from the light against self-shadowing,
    // and must be off again before the meshes are drawn.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 4);
    shadowProgram_.Use();
    for (const MeshBatch& batch : shot.shadows.batches) Draw(batch);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShotPainter::PaintMeshes(const Shot& shot, const std::vector<MeshBatch>& batches) {
    for (const MeshBatch& batch : batches) {
        const MeshState& state = batch.state;
        const bool textured = state.baseMap || state.emissionMap;
        gl::Program& program = MeshProgram(
            {ShadowTaps(shot.pipeline), !shot.lighting.points.empty(), textured, state.burning, state.effect});
        program.Use();
        if (state.effect) program.Set("blend", static_cast<int>(state.blend));
        if (textured) {
            gpu_.Bind(state.baseMap, kBaseMapUnit);
            gpu_.Bind(state.emissionMap, kEmissionMapUnit);
        }

        const Gpu::Blend translucent = state.blend == SurfaceBlend::Multiply ? Gpu::Blend::Multiply : Gpu::Blend::Over;
        gpu_.SetBlend(state.blend == SurfaceBlend::Opaque ? Gpu::Blend::Replace : translucent);
        glDepthMask(state.writesDepth);
        Switch(GL_CULL_FACE, !state.doubleSided);
        // Mirroring reverses a mesh's winding, and so does the flip for a texture target. Either
        // alone makes front faces counter-clockwise; both or neither leave them clockwise.
        glFrontFace(state.mirrored == static_cast<bool>(shot.target) ? GL_CW : GL_CCW);
        Draw(batch);
    }
    // Reset even when there were no batches, since the later passes count on this state.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
}

void ShotPainter::PaintBackdrop(const CameraBackdrop& backdrop) {
    backdropProgram_.Use();
    backdropProgram_.Set("color", QuadColor(backdrop.color));
    backdropProgram_.Set("glow", QuadColor(backdrop.glow));
    backdropProgram_.Set("glowPlace", Vec4(backdrop.glowCenter, glm::max(backdrop.glowRadius, 1e-3f)));
    gpu_.SetBlend(Gpu::Blend::Replace);
    gpu_.Cover();
}

void ShotPainter::PaintQuads(const Shot& shot, QuadPass first, QuadPass last) {
    quadProgram_.Use();
    quads_.array.Bind();
    gpu_.SetBlend(Gpu::Blend::Over);
    for (const QuadBatch& batch : shot.quadBatches) {
        if (batch.pass < first || batch.pass > last) continue;
        Switch(GL_DEPTH_TEST, batch.pass != QuadPass::OnTop);
        gpu_.Bind(batch.texture, kBaseMapUnit);
        // Each quad has six indices, so two quads from quad 3 read indices 18 to 29.
        gpu_.DrawIndexed(6 * batch.firstQuad, 6 * batch.quadCount);
    }
}

void ShotPainter::Draw(const MeshBatch& batch) {
    // The weak key does not keep geometry alive, and ordering by owner still places it once
    // expired. Vertices and indices are sent only once per geometry.
    const auto [entry, isNew] = meshes_.try_emplace(batch.geometry);
    ResidentMesh& mesh = entry->second;
    if (isNew) {
        constexpr auto kByte = gl::Attribute::Type::Byte;
        constexpr std::size_t kFinish = offsetof(MeshVertex, finish);
        // Attach also binds this array, which the index upload below needs.
        mesh.array.Attach(mesh.vertices, sizeof(MeshVertex),
                          {{0, 3, offsetof(MeshVertex, position)},
                           {1, 3, offsetof(MeshVertex, normal)},
                           {2, 2, offsetof(MeshVertex, uv)},
                           {3, 4, kFinish + offsetof(Finish, color), kByte},
                           {4, 4, kFinish + offsetof(Finish, paint), kByte}});
        mesh.vertices.Upload(batch.geometry->vertices);
        mesh.indices.Upload(batch.geometry->indices);
    }

    // An instance is eight vectors in a row.
    static_assert(sizeof(MeshInstance) == 8 * sizeof(Vec4));
    const auto vector = [](unsigned index) { return gl::Attribute{5 + index, 4, index * sizeof(Vec4)}; };
    // Pointed anew for each draw, because batches start at their own firstInstance and OpenGL ES
    // 3.0 cannot draw from a base instance.
    mesh.array.Attach(instances_, sizeof(MeshInstance),
                      {vector(0), vector(1), vector(2), vector(3), vector(4), vector(5), vector(6), vector(7)},
                      gl::VertexArray::Step::PerInstance, static_cast<std::size_t>(batch.firstInstance));
    gpu_.DrawIndexed(0, static_cast<int>(batch.geometry->indices.size()), batch.instanceCount);
}

gl::Program& ShotPainter::MeshProgram(const Variant& variant) {
    if (const auto known = meshPrograms_.find(variant); known != meshPrograms_.end()) return known->second;
    gl::Program program = LoadProgram("mesh", fmt::format("#define SHADOW_TAPS {}\n#define POINT_LIGHTS {:d}\n#define "
                                                          "TEXTURED {:d}\n#define BURNING {:d}\n#define EFFECT {:d}\n",
                                                          variant.shadowTaps, variant.pointLights, variant.textured,
                                                          variant.burning, variant.effect));
    program.Use();
    // A sampler starts at unit 0, the base map's, so only these two need setting, once per
    // program.
    program.Set("emissionMap", static_cast<int>(kEmissionMapUnit));
    program.Set("shadowMap", static_cast<int>(kShadowMapUnit));
    return meshPrograms_.emplace(variant, std::move(program)).first->second;
}

gl::Program ShotPainter::LoadProgram(std::string_view name, std::string_view defines) const {
    gl::Program program = gl::Program::Load(name, std::string(defines) + common_);
    // Paint binds the uniform buffer to this same slot.
    program.SetBlock("Shot", 0);
    return program;
}

}  // namespace fizzwick
