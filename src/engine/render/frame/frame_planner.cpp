/*
 * Turns the scene's cameras into a list of shots. Plan first takes the shots that PlanOnce left
 * waiting, then plans the cameras with a target texture, then those on the screen. PlanShot does
 * the work for each camera: it sets up a ShotBuilder with the view and lighting, lets point lights
 * and drawables add to it, and finishes it.
 */
#include "engine/render/frame/frame_planner.h"

#include "base/error.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/drawables/world_atlas.h"
#include "engine/render/frame/shot_builder.h"
#include "engine/render/lighting/lighting.h"
#include "engine/scene/app.h"
#include "engine/scene/roster.h"

namespace fizzwick {

std::vector<Shot> FramePlanner::Plan(glm::ivec2 screenSize) {
    app_.Get<WorldAtlas>().BeginFrame();
    // Leaves the list empty, so each waiting shot is handed out once.
    std::vector<Shot> shots = std::exchange(waiting_, {});
    app_.Get<Roster<Camera>>().ForEach([&](const Camera& camera) {
        if (camera.target) shots.push_back(PlanShot(camera, camera.target, camera.PixelRect()));
    });

    const Rect screen{Vec2(0), screenSize};
    const std::vector<Camera*> cameras = Camera::OnScreen();
    // The first camera on the screen must cover it all; if not, an empty shot goes beneath.
    // Testing for no cameras first keeps front() valid.
    if (cameras.empty() || cameras.front()->PixelRect(screenSize) != screen)
        shots.push_back({.viewport = screen, .size = screenSize});
    for (const Camera* camera : cameras) {
        const Rect viewport = camera->PixelRect(screenSize);
        if (!viewport.IsEmpty()) shots.push_back(PlanShot(*camera, {}, viewport));
    }
    return shots;
}

void FramePlanner::PlanOnce(const Camera& camera, const Texture& texture) {
    if (!texture) throw Error("there is no texture to draw into");
    // A game that runs without drawing must not pile these up.
    std::erase_if(waiting_, [&](const Shot& shot) { return shot.target == texture || !shot.target.IsShared(); });
    // Planned at once, so later changes to the scene do not show in it.
    waiting_.push_back(PlanShot(camera, texture, {Vec2(0), Vec2(texture.Width(), texture.Height())}));
}

Shot FramePlanner::PlanShot(const Camera& camera, const Texture& target, const Rect& viewport) {
    const RenderPipeline& pipeline = app_.Get<RenderQuality>().Pipeline();
    const ScalableBuffers& buffers = app_.Get<ScalableBuffers>();
    // Textures are drawn at their own size. On the screen, a viewport of 1920 by 1080 at a render
    // scale of 0.5 is drawn at 960 by 540, if the buffers are not scaled as well.
    const Vec2 scale = target ? Vec2(1)
                              : std::clamp(pipeline.renderScale, 0.1f, 2.0f) *
                                    Vec2(buffers.widthScaleFactor, buffers.heightScaleFactor);
    const bool post = camera.postProcessing && !target && pipeline.bloomLevels > 0;
    ShotBuilder builder({
        .target = target,
        .viewport = viewport,
        .size = glm::max(glm::round(viewport.Size() * scale), 1.0f),
        .pipeline = pipeline,
        .lens = camera.LensFor(AspectOf(viewport)),
        .backdrop = camera.backdrop,
        .lighting = CurrentLighting(app_, camera.GetNode().Rotation()),
        .post = post ? std::optional(CurrentPostProfile(app_)) : std::nullopt,
    });

    app_.Get<Roster<Light>>().ForEach([&](const Light& light) {
        if (light.kind == Light::Kind::Point)
            builder.AddLight({light.GetNode().Position(), light.range, LinearLight(light.color) * light.intensity});
    });
    app_.Get<Roster<Drawable>>().ForEach([&](Drawable& drawable) {
        // A camera without a list of layers sees them all.
        const bool shown =
            !drawable.hidden && (camera.layers.empty() || std::ranges::count(camera.layers, drawable.layer) > 0);
        if (shown) drawable.Guarded([&] { drawable.Draw(builder); });
    });
    return std::move(builder).Finish();
}

}  // namespace fizzwick
