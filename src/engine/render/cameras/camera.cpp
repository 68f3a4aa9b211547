/*
 * Picks the cameras that draw to the screen, and converts between points in the world and pixels.
 * Enabled cameras join a roster of the app, from which the list for the screen is filtered, sorted
 * and trimmed. HalfView gives the extent of the view to the projection matrix and to the
 * conversions both ways, so a change to it moves the picture and the picking together.
 */
#include "engine/render/cameras/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "base/sorting.h"
#include "engine/host/host.h"
#include "engine/render/frame/frame_planner.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace fizzwick {

float AspectOf(const Rect& rect) {
    // Sides count as at least 1, so an empty rectangle has an aspect of 1 rather than a division
    // by zero.
    return std::max(rect.Size().x, 1.0f) / std::max(rect.Size().y, 1.0f);
}

void Camera::Describe(Fields& fields) {
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("minAspect", minAspect);
    fields.Optional("orthographic", orthographic);
    fields.Optional("orthographicSize", orthographicSize);
    fields.Optional("nearPlane", nearPlane);
    fields.Optional("farPlane", farPlane);
    fields.Optional("viewportMin", viewportMin);
    fields.Optional("viewportMax", viewportMax);
    fields.Optional("order", order);
    fields.Optional("layers", layers);
    fields.Optional("postProcessing", postProcessing);
    fields.Optional("background", backdrop.color);
    fields.Optional("glow", backdrop.glow);
    fields.Optional("glowCenter", backdrop.glowCenter);
    fields.Optional("glowRadius", backdrop.glowRadius);
}

void Camera::OnEnable() {
    AppState<Roster<Camera>>().Add(*this);
}

Ref<Camera> Camera::Main() {
    const std::vector<Camera*> cameras = OnScreen();
    return cameras.empty() ? nullptr : cameras.back();
}

std::vector<Camera*> Camera::OnScreen() {
    std::vector<Camera*> cameras;
    AppState<Roster<Camera>>().ForEach([&](Camera& camera) {
        if (!camera.target) cameras.push_back(&camera);
    });
    // Stable, so that cameras of equal order keep the sequence of the roster.
    StableSortBy(cameras, &Camera::order);
    // Searches from the back for the last camera that fills the screen, and drops those before it,
    // which it would cover. With A and B filling the screen and C in a corner, B and C remain.
    const auto covering = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) {
        return camera->viewportMin == Vec2(0) && camera->viewportMax == Vec2(1);
    });
    // The base of a reverse iterator lies one past its element, so the - 1 keeps the covering
    // camera itself in the list.
    if (covering != cameras.rend()) cameras.erase(cameras.begin(), covering.base() - 1);
    return cameras;
}

void Camera::RenderTo(const Texture& texture) const {
    AppState<FramePlanner>().PlanOnce(*this, texture);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Rect rect = PixelRect();
    const Vec3 seen = glm::inverse(GetNode().Rotation()) * (point - GetNode().Position());
    // Keeps the depth off zero, where the division below would fail, but leaves its sign alone. An
    // orthographic view does not shrink with distance, so it divides by 1.
    const float depth = orthographic ? 1 : std::copysign(std::max(std::abs(seen.z), 1e-4f), seen.z);
    const Vec2 share = Vec2(seen.x, -seen.y) / (HalfView(AspectOf(rect), fieldOfView) * depth);
    // The share runs from -1 to 1 across the rectangle: 0.5 in one 800 wide around x = 400 is
    // pixel 600. The z returned is the real depth, negative for a point behind the camera.
    return {rect.Center() + share * rect.Size() / 2.0f, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float depth) const {
    const Rect rect = PixelRect();
    // Undoes the last step of WorldToScreen: pixel 600 gives a share of 0.5 again.
    const Vec2 share = (pixel - rect.Center()) * 2.0f / glm::max(rect.Size(), 1.0f);
    const Vec2 seen = share * HalfView(AspectOf(rect), fieldOfView) * (orthographic ? 1 : depth);
    return GetNode().Position() + GetNode().Rotation() * Vec3(seen.x, -seen.y, depth);
}

Ray Camera::ScreenRay(Vec2 pixel) const {
    // At depth 0 a perspective view collapses to the camera's position, so its rays share one
    // origin. An orthographic view keeps the offset of the pixel, so its rays run parallel.
    const Vec3 origin = ScreenToWorld(pixel, 0);
    return {origin, glm::normalize(ScreenToWorld(pixel, 1) - origin)};
}

Rect Camera::PixelRect() const {
    return PixelRect(Host::Current().ScreenSize().ToVec2());
}

Rect Camera::PixelRect(Vec2 screenSize) const {
    if (target) return {Vec2(0), Vec2(target.Width(), target.Height())};
    // Rounds the two corners rather than a size, so viewports that share an edge meet on the same
    // pixel without a gap.
    return {glm::round(viewportMin * screenSize), glm::round(viewportMax * screenSize)};
}

Vec2 Camera::HalfView(float aspect, float degrees) const {
    // Half the height of the view, in world units if orthographic and otherwise at a distance of
    // 1, where 90 degrees give 1. The clamp keeps the tangent positive and finite.
    const float height = orthographic ? std::max(orthographicSize, 1e-3f)
                                      : std::tan(glm::radians(std::clamp(degrees, 1.0f, 170.0f)) / 2);
    // A view narrower than minAspect is widened in both directions, which keeps its shape: with a
    // minAspect of 2 and an aspect of 1 both halves double, so the width stays what it was at
    // aspect 2.
    return Vec2(aspect, 1) * height * std::max(minAspect / aspect, 1.0f);
}

Lens Camera::LensFor(float aspect) const {
    const Vec3 position = GetNode().Position();
    const Quat rotation = GetNode().Rotation();
    const Vec2 half = HalfView(aspect, fieldOfView);
    // The view moves the world by the negated position first and then undoes the rotation. The
    // angle is worked out again from half.y, because HalfView may have widened it for minAspect.
    return {
        .view = glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position),
        .projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                   : glm::perspectiveLH_NO(2 * std::atan(half.y), aspect, nearPlane, farPlane),
        .position = position,
        .rotation = rotation,
        .orthographic = orthographic,
    };
}

}  // namespace fizzwick
