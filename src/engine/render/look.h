#pragma once

// The values that set a picture's mood. Their defaults are the game's night-blue stage.

#include <string_view>

#include "engine/math.h"

namespace fizzwick {

/// The light that comes from all around, and the haze.
struct AmbientLight {
    /// Fills what faces up, and what faces down.
    Color sky = Color::Rgb(0x949FD0);
    Color ground = Color::Rgb(0x6E6290);
    /// Catches the edges of shapes from behind.
    Color rim = Color::Rgb(0x9CC8FF);

    bool fog = false;
    Color fogColor = Color::Rgb(0x141833);
    /// The distances from the camera at which fog begins, and hides everything.
    float fogStart = 25;
    float fogEnd = 60;
};

/// What a camera shows where there is nothing: a colour under a soft glow.
struct CameraBackdrop {
    Color color = Color::Rgb(0x141833);
    Color glow = Color::Rgb(0x2B3270);
    /// As shares of the picture, from its top left.
    Vec2 glowCenter{0.5f, 0.45f};
    Vec2 glowRadius{0.62f, 0.8f};
};

/// What is done to a camera's picture after it is drawn.
struct PostProfile {
    /// "FILE/NAME" for a profile in assets/materials/FILE.xml, or "NAME" for one in common.xml.
    static PostProfile Parse(std::string_view name);

    /// How much light spreads from whatever is brighter than `bloomThreshold`; lit paint stays below 1.
    float bloom = 0.8f;
    float bloomThreshold = 1;
    float vignette = 0.18f;
    float exposure = 1;
    float contrast = 1.04f;
    float saturation = 1.06f;
    Color tint;

    bool operator==(const PostProfile&) const = default;
};

}  // namespace fizzwick
