#pragma once

// What lights a scene. None of it is needed: without any, a scene gets the game's usual stage lighting. Of several of a
// kind, the one that was enabled last counts; only point lights add up.

#include "engine/render/frame/shot.h"
#include "engine/scene/component.h"

namespace fizzwick {

class App;

class Light : public Component {
public:
    /// The key light shines along its node's Z axis from infinitely far, and throws the shadows.
    enum class Kind { Key, Point };

    Kind kind = Kind::Point;
    Color color = Color::Rgb(0xFFF3E0);
    float intensity = 1;
    /// Where a point light ends.
    float range = 3;
    /// How much of the key light its shadows keep off.
    float shadows = 1;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
};

/// Sets the fill light, the rim light and the fog.
class Atmosphere : public Component, public AmbientLight {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
};

/// Gives glossy and metal things the colour of their surroundings to reflect.
class ReflectionProbe : public Component {
public:
    Color color = Color::Rgb(0x6FD8C0);

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
};

/// Sets the post-processing of every camera that has it switched on.
class PostProcessVolume : public Component {
public:
    PostProfile profile;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
};

/// The scene's lighting for a camera that is turned so, without the point lights.
ShotLighting CurrentLighting(App& app, Quat cameraRotation);
PostProfile CurrentPostProfile(App& app);

}  // namespace fizzwick
