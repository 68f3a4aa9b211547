#pragma once

#include <list>

#include "engine/render/gl/shot_painter.h"

namespace fizzwick {

/// Takes shots to where they belong: draws each off screen, post-processes it, and puts it on the screen or in its
/// texture.
class Compositor {
public:
    explicit Compositor(Gpu& gpu);

    /// `screen` is what stands for the screen, or none for the window; `screenHeight` is its height.
    void Draw(const Shot& shot, const gl::Framebuffer* screen, int screenHeight);
    void WarmUp(const RenderPipeline& pipeline) { painter_.WarmUp(pipeline); }
    /// Frees what this frame did not use.
    void EndFrame();

private:
    /// A texture and the way to draw into it.
    struct Sheet {
        Sheet(glm::ivec2 size, gl::Format format);

        gl::Texture2D texture;
        gl::Framebuffer framebuffer;
    };

    struct StageFormat {
        glm::ivec2 size;
        int samples;
        int bloomLevels;

        bool operator==(const StageFormat&) const = default;
    };

    /// The buffers in which a shot is drawn.
    struct Stage {
        explicit Stage(const StageFormat& wanted);

        StageFormat format;
        Sheet picture;
        std::optional<gl::Framebuffer> multisampled;
        std::vector<Sheet> bloom;
        bool used = true;
    };

    Stage& StageFor(const Shot& shot);
    void Bloom(const Stage& stage, const PostProfile& profile);
    void Blur(const gl::Texture2D& source, const Sheet& target, float threshold, float gain);
    void Present(const Stage& stage, const std::optional<PostProfile>& post, bool smooth = false);

    Gpu& gpu_;
    ShotPainter painter_;
    gl::Program blur_;
    gl::Program copy_;
    gl::Program grade_;
    gl::Program smooth_;
    std::list<Stage> stages_;
};

}  // namespace fizzwick
