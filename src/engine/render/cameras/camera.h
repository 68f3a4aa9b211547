#pragma once

#include <vector>

#include "engine/render/drawables/drawable.h"
#include "engine/render/frame/shot.h"

namespace fizzwick {

struct Ray {
    Vec3 origin;
    /// One unit long.
    Vec3 direction;
};

/// Looks along its node's Z axis, and draws what it sees to the screen, under the UI, or into a texture. Screen
/// positions are in pixels from the top left, as the pointer's are.
class Camera : public Component {
public:
    /// From bottom to top, in degrees.
    float fieldOfView = 35;
    /// On a picture narrower than this, the view grows taller instead of losing its sides.
    float minAspect = 0;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearPlane = 0.3f;
    float farPlane = 300;

    /// Its part of the screen, as shares from the top left.
    Vec2 viewportMin{0};
    Vec2 viewportMax{1};
    /// Higher orders are drawn over lower ones.
    int order = 0;
    /// With one, it draws there in every frame instead, without post-processing.
    Texture target;
    /// The layers that it shows; all of them if empty.
    std::vector<RenderLayer> layers;
    bool postProcessing = true;
    CameraBackdrop backdrop;

    /// The topmost enabled camera that draws to the screen, or none.
    static Ref<Camera> Main();
    /// Those that draw to the screen and are not covered by another, from the bottom up.
    static std::vector<Camera*> OnScreen();

    /// Draws the scene as it is now into `texture`. The camera itself need not be active.
    void RenderTo(const Texture& texture) const;

    /// Z is the depth in front of the camera, and negative for a point behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 pixel, float depth) const;
    Ray ScreenRay(Vec2 pixel) const;

    /// The pixels that it fills, of its target or of the screen.
    Rect PixelRect() const;
    Rect PixelRect(Vec2 screenSize) const;
    Lens LensFor(float aspect) const;
    /// Half the width and height that it sees one unit ahead, or anywhere if it is orthographic.
    Vec2 HalfView(float aspect, float degrees) const;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
};

/// Width over height.
float AspectOf(const Rect& rect);

}  // namespace fizzwick
