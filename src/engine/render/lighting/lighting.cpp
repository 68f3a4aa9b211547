/*
 * Gathers a scene's lighting and post-processing from its components. Each component adds itself
 * to the roster of its type when enabled, and CurrentLighting and CurrentPostProfile walk those
 * rosters each time they are called. They start from defaults and let every match overwrite the
 * one before, so the last one visited wins and an empty roster leaves the defaults.
 */
#include "engine/render/lighting/lighting.h"

#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace fizzwick {
namespace {

// With the fill light, this shows a face that looks at the key light in about its own colour.
constexpr float kKeyBrightness = 0.8f;

}  // namespace

void Light::Describe(Fields& fields) {
    fields.Optional("kind", kind);
    fields.Optional("color", color);
    fields.Optional("intensity", intensity);
    fields.Optional("range", range);
    fields.Optional("shadows", shadows);
}

void Light::OnEnable() {
    AppState<Roster<Light>>().Add(*this);
}

// These fields are inherited from AmbientLight, which CurrentLighting copies whole.
void Atmosphere::Describe(Fields& fields) {
    fields.Optional("sky", sky);
    fields.Optional("ground", ground);
    fields.Optional("rim", rim);
    fields.Optional("fog", fog);
    fields.Optional("fogColor", fogColor);
    fields.Optional("fogStart", fogStart);
    fields.Optional("fogEnd", fogEnd);
}

void Atmosphere::OnEnable() {
    AppState<Roster<Atmosphere>>().Add(*this);
}

void ReflectionProbe::Describe(Fields& fields) {
    fields.Optional("color", color);
}

void ReflectionProbe::OnEnable() {
    AppState<Roster<ReflectionProbe>>().Add(*this);
}

void PostProcessVolume::Describe(Fields& fields) {
    fields.Optional("profile", profile);
}

void PostProcessVolume::OnEnable() {
    AppState<Roster<PostProcessVolume>>().Add(*this);
}

ShotLighting CurrentLighting(App& app, Quat cameraRotation) {
    // Until a scene brings its own, the key light stands above the camera's left shoulder.
    ShotLighting lighting{.keyDirection = cameraRotation * glm::normalize(Vec3(0.5f, -0.5f, 0.75f)),
                          .keyColor = LinearLight(Color::Rgb(0xFFF3E0)) * kKeyBrightness};
    app.Get<Roster<Light>>().ForEach([&](const Light& light) {
        // Point lights are skipped here, so the caller has to fill in the points.
        if (light.kind != Light::Kind::Key) return;
        lighting.keyDirection = light.GetNode().Forward();
        // Intensity is not clamped: 1.5 scales the linear colour by 1.2. Shadows are, so 1.4
        // counts as 1.
        lighting.keyColor = LinearLight(light.color) * light.intensity * kKeyBrightness;
        lighting.shadowStrength = Clamp01(light.shadows);
    });
    // Taking the AmbientLight base copies just the light and fog values, without the component
    // around them.
    app.Get<Roster<Atmosphere>>().ForEach([&](const AmbientLight& ambient) { lighting.ambient = ambient; });
    app.Get<Roster<ReflectionProbe>>().ForEach(
        [&](const ReflectionProbe& probe) { lighting.surroundings = LinearLight(probe.color); });
    return lighting;
}

// A volume replaces the whole profile; nothing is blended between volumes.
PostProfile CurrentPostProfile(App& app) {
    PostProfile profile;
    app.Get<Roster<PostProcessVolume>>().ForEach([&](const PostProcessVolume& volume) { profile = volume.profile; });
    return profile;
}

}  // namespace fizzwick
