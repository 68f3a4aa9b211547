#pragma once

#include <map>
#include <memory>

#include "engine/render/frame/shot.h"
#include "engine/render/gl/gpu.h"

namespace fizzwick {

/// Draws the shadows, meshes, backdrop and quads of a shot.
class ShotPainter {
public:
    explicit ShotPainter(Gpu& gpu);

    /// `headroom` is the brightness that white in `target` stands for: above 1, it keeps what is to bloom.
    void Paint(const Shot& shot, const gl::Framebuffer& target, float headroom);
    /// Compiles every mesh shader that `pipeline` can need.
    void WarmUp(const RenderPipeline& pipeline);
    /// Frees the GPU's copies of triangles that are gone.
    void EndFrame();

private:
    struct ResidentMesh {
        gl::VertexArray array;
        gl::Buffer vertices{gl::Buffer::Kind::Vertices, gl::Buffer::Usage::Static};
        gl::Buffer indices{gl::Buffer::Kind::Indices, gl::Buffer::Usage::Static};
    };

    struct ShadowTarget {
        explicit ShadowTarget(int size);

        gl::Texture2D depth;
        gl::Framebuffer framebuffer;
    };

    /// The switches that a mesh shader is compiled with.
    struct Variant {
        int shadowTaps;
        bool pointLights, textured, burning, effect;

        auto operator<=>(const Variant&) const = default;
    };

    void UploadQuads(const Shot& shot);
    void PaintShadows(const Shot& shot);
    void PaintMeshes(const Shot& shot, const std::vector<MeshBatch>& batches);
    void PaintBackdrop(const CameraBackdrop& backdrop);
    void PaintQuads(const Shot& shot, QuadPass first, QuadPass last);
    void Draw(const MeshBatch& batch);
    gl::Program& MeshProgram(const Variant& variant);
    gl::Program LoadProgram(std::string_view name, std::string_view defines = {}) const;

    Gpu& gpu_;
    std::string common_;
    gl::Program shadowProgram_;
    gl::Program backdropProgram_;
    gl::Program quadProgram_;
    std::map<Variant, gl::Program> meshPrograms_;

    gl::Buffer uniforms_{gl::Buffer::Kind::Uniforms};
    gl::Buffer instances_{gl::Buffer::Kind::Vertices};
    std::map<std::weak_ptr<const Geometry>, ResidentMesh, std::owner_less<>> meshes_;
    ResidentMesh quads_{.vertices = gl::Buffer(gl::Buffer::Kind::Vertices)};
    std::size_t quadCapacity_ = 0;
    std::optional<ShadowTarget> shadowTarget_;
};

}  // namespace fizzwick
