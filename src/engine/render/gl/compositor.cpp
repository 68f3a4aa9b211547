/*
 * Draws a shot into an off-screen stage, adds bloom if the shot has a post profile, and presents
 * the result in a texture or on the screen. `StageFor` picks a stage by size, sample count and
 * bloom levels, so shots of one format share buffers and each is presented before the next is
 * drawn. Colours of a shot with a post profile are divided by `kHeadroom` on the way in, and
 * `Present` multiplies it back. `EndFrame` has to run once a frame, as it decides which stages are
 * kept.
 */
#include "engine/render/gl/compositor.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include "base/files.h"

namespace fizzwick {
namespace {

// GL ES 3.0 promises no floating-point targets, so a picture that is to bloom is kept in ten bits at half brightness.
constexpr float kHeadroom = 2;

gl::Program LoadScreenPass(std::string_view name) {
    return {name, ReadTextFile(AssetPath("shaders/cover.vert")),
            ReadTextFile(AssetPath(fmt::format("shaders/{}.frag", name)))};
}

}  // namespace

// The framebuffer takes its size from the texture, which raises a width or height of 0 to 1.
Compositor::Sheet::Sheet(glm::ivec2 size, gl::Format format)
    : texture(size.x, size.y, format), framebuffer(texture.Width(), texture.Height()) {
    framebuffer.Attach(texture);
}

Compositor::Stage::Stage(const StageFormat& wanted)
    : format(wanted), picture(wanted.size, wanted.bloomLevels > 0 ? gl::Format::Rgb10 : gl::Format::Rgba8) {
    if (format.samples > 0) {
        // The samples are resolved into `picture`, so both use the same colour format. Depth is
        // attached only to the framebuffer that is painted into.
        multisampled.emplace(format.size.x, format.size.y);
        multisampled->AddStorage(format.bloomLevels > 0 ? gl::Format::Rgb10 : gl::Format::Rgba8, format.samples);
    }
    (multisampled ? *multisampled : picture.framebuffer).AddStorage(gl::Format::Depth, format.samples);

    // The glow spreads over the same share of the picture at any resolution.
    glm::ivec2 size = format.size * 720 / std::max(format.size.y, 720);
    // A picture of 1920x1080 is first brought to 1280x720, so its levels are 640x360, 320x180 and
    // so on. Pictures lower than 720 start from their own size.
    for (int level = 0; level < format.bloomLevels; ++level) bloom.emplace_back(size /= 2, gl::Format::Rgb10);
}

Compositor::Compositor(Gpu& gpu)
    : gpu_(gpu),
      painter_(gpu),
      blur_(LoadScreenPass("blur")),
      copy_(LoadScreenPass("copy")),
      grade_(LoadScreenPass("grade")),
      smooth_(LoadScreenPass("smooth")) {}

void Compositor::Draw(const Shot& shot, const gl::Framebuffer* screen, int screenHeight) {
    const Stage& stage = StageFor(shot);
    painter_.Paint(shot, stage.multisampled ? *stage.multisampled : stage.picture.framebuffer,
                   shot.post ? kHeadroom : 1);
    if (stage.multisampled) stage.multisampled->ResolveTo(stage.picture.framebuffer);
    if (shot.post) Bloom(stage, *shot.post);

    if (shot.target) {
        // This framebuffer lives just for the call. Attaching the texture also binds it and sets
        // the viewport to the whole texture.
        gl::Framebuffer texture(shot.target.Width(), shot.target.Height());
        texture.Attach(gpu_.Resident(shot.target));
        return Present(stage, shot.post);
    }
    screen ? screen->Bind() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const glm::ivec2 corner(shot.viewport.min);
    const glm::ivec2 size(shot.viewport.Size());
    // The viewport is measured from the top and GL counts from the bottom: on a screen 1080 high,
    // a top of 100 and a height of 200 give 780.
    const glm::ivec2 lowerLeft(corner.x, screenHeight - corner.y - size.y);
    const bool unscaled = stage.format.size == size;
    // Scaling up, as dynamic resolution does, softens the edges already, and wants filtered readings everywhere.
    const bool smooth = shot.pipeline.smoothEdges && shot.pipeline.samples <= 0 && unscaled;
    // A picture that needs neither grading, smoothing nor scaling is copied as it is, which costs a software renderer
    // less.
    if (!shot.post && !smooth && unscaled) return stage.picture.framebuffer.CopyToBound(lowerLeft);
    glViewport(lowerLeft.x, lowerLeft.y, size.x, size.y);
    Present(stage, shot.post, smooth);
}

void Compositor::EndFrame() {
    // Clears each mark while testing it, so a stage goes at the first `EndFrame` after a frame
    // without use.
    std::erase_if(stages_, [](Stage& stage) { return !std::exchange(stage.used, false); });
    painter_.EndFrame();
}

Compositor::Stage& Compositor::StageFor(const Shot& shot) {
    const StageFormat format{shot.size, std::max(shot.pipeline.samples, 0),
                             shot.post ? std::min(shot.pipeline.bloomLevels, 8) : 0};
    const auto found = std::ranges::find(stages_, format, &Stage::format);
    // `stages_` is a list, so references to other stages hold while one is added.
    Stage& stage = found != stages_.end() ? *found : stages_.emplace_back(format);
    stage.used = true;
    return stage;
}

void Compositor::Bloom(const Stage& stage, const PostProfile& profile) {
    blur_.Use();
    gpu_.SetBlend(Gpu::Blend::Replace);
    // The threshold applies to this first step only, and is scaled down like the picture it is
    // compared with.
    Blur(stage.picture.texture, stage.bloom.front(), profile.bloomThreshold / kHeadroom, 1);
    for (std::size_t level = 1; level < stage.bloom.size(); ++level)
        Blur(stage.bloom[level - 1].texture, stage.bloom[level], 0, 1);

    gpu_.SetBlend(Gpu::Blend::Over);
    // Goes back from the coarsest level to the finest, blending each into the next, so
    // `bloom.front()` ends up with the whole glow for `Present`. Three levels run 2 to 1, then 1
    // to 0.
    for (std::size_t level = stage.bloom.size() - 1; level > 0; --level)
        Blur(stage.bloom[level].texture, stage.bloom[level - 1], 0, 0.85f);
}

void Compositor::Blur(const gl::Texture2D& source, const Sheet& target, float threshold, float gain) {
    // Expects `blur_` to be in use already, as `Bloom` arranges, since uniforms go to the current
    // program.
    target.framebuffer.Bind();
    source.Bind();
    // Half a pixel of the coarser of the two, or a little more, so that the four readings overlap.
    blur_.Set("reach", 0.6f / Vec2(std::min(source.Width(), target.texture.Width()),
                                   std::min(source.Height(), target.texture.Height())));
    blur_.Set("threshold", threshold);
    blur_.Set("gain", gain);
    gpu_.Cover();
}

void Compositor::Present(const Stage& stage, const std::optional<PostProfile>& post, bool smooth) {
    // Draws into whatever framebuffer and viewport the caller has set. Grading takes precedence
    // over smoothing.
    stage.picture.texture.Bind(0);
    (post ? grade_ : smooth ? smooth_ : copy_).Use();
    if (!post && smooth) smooth_.Set("texel", 1.0f / Vec2(stage.format.size));
    if (post) {
        stage.bloom.front().texture.Bind(1);
        grade_.Set("bloomMap", 1);
        grade_.Set("bloom", post->bloom);
        grade_.Set("gain", Vec3(post->tint.ToVec4()) * post->exposure * kHeadroom);
        grade_.Set("contrast", post->contrast);
        grade_.Set("saturation", post->saturation);
        grade_.Set("vignette", post->vignette);
    }
    gpu_.SetBlend(Gpu::Blend::Replace);
    gpu_.Cover();
}

}  // namespace fizzwick
