#pragma once

#include <array>
#include <optional>
#include <string>

namespace fizzwick {

/// The render pipeline's settings at one quality level. A change shows in the next frame.
struct RenderPipeline {
    /// A prefix, "_" and the level's word.
    std::string name;
    /// The share of the screen's width and height at which the 3D scene is drawn. The UI is always sharp.
    float renderScale = 1;
    /// How far, in pixels, the triangles of a mesh may stray from its curves.
    float meshTolerance = 1;
    /// Where all copies of a mesh show a unit of it in fewer pixels than this, as fifty robots seen across a whole
    /// island do, their curves may stray twice as far. Their small parts stay.
    float farPixels = 0;
    /// Samples per pixel; 0 leaves edges unsmoothed.
    int samples = 0;
    /// Where there are no samples, a pass over the finished picture that softens the stair steps along its edges.
    bool smoothEdges = false;
    /// The side of the key light's shadow map; 0 leaves only contact shadows.
    int shadowMapSize = 0;
    /// Readings of that map per pixel.
    int shadowTaps = 0;
    int pointLights = 0;
    /// How many halvings of the picture the bloom spreads over; 0 switches all post-processing off.
    int bloomLevels = 0;
    /// The share of their particles that particle systems emit.
    float particleShare = 1;
};

/// Dynamic resolution: the share of the screen's width and of its height at which the 3D scene is drawn, on top of the
/// quality level's render scale. `app.Get<ScalableBuffers>()`; a change shows in the next frame.
struct ScalableBuffers {
    static constexpr float kSmallest = 0.1f;

    float widthScaleFactor = 1;
    float heightScaleFactor = 1;

    /// Each is kept between kSmallest and 1.
    void Resize(float widthScale, float heightScale);
};

/// The four quality levels, Low to Ultra, and which is in use: `app.Get<RenderQuality>()`.
class RenderQuality {
public:
    static constexpr int kLevels = 4;

    RenderQuality();

    int Level() const { return chosen_.value_or(default_); }
    /// An index outside 0 to 3 takes the nearest level.
    void SetLevel(int level);
    /// The level that holds until `SetLevel` is called.
    void SetDefaultLevel(int level);

    RenderPipeline& Pipeline() { return Pipeline(Level()); }
    RenderPipeline& Pipeline(int level);
    const std::array<RenderPipeline, kLevels>& Pipelines() const { return pipelines_; }

private:
    std::array<RenderPipeline, kLevels> pipelines_;
    std::optional<int> chosen_;
    int default_ = 2;
};

}  // namespace fizzwick
