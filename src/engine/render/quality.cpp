/*
 * Holds the settings of the quality levels and works out which apply. Level indices are clamped on
 * the way in and again on lookup, so the array is not read out of range. An explicit choice
 * outranks the default, whichever was set last.
 */
#include "engine/render/quality.h"

#include <algorithm>

namespace fizzwick {
namespace {

int Nearest(int level) {
    return std::clamp(level, 0, RenderQuality::kLevels - 1);
}

}  // namespace

// Listed from lowest to highest, as the index is the level. Members left out keep the struct's
// defaults, so Low has no shadow map, point lights or bloom.
RenderQuality::RenderQuality()
    : pipelines_{{
          {.name = "Quality_Low", .meshTolerance = 1, .farPixels = 34, .smoothEdges = true, .particleShare = 0.5f},
          {.name = "Quality_Medium",
           .meshTolerance = 0.6f,
           .shadowMapSize = 1024,
           .shadowTaps = 4,
           .pointLights = 4,
           .bloomLevels = 3,
           .particleShare = 0.75f},
          {.name = "Quality_High",
           .meshTolerance = 0.3f,
           .samples = 4,
           .shadowMapSize = 2048,
           .shadowTaps = 8,
           .pointLights = 8,
           .bloomLevels = 4},
          {.name = "Quality_Ultra",
           .meshTolerance = 0.15f,
           .samples = 8,
           .shadowMapSize = 4096,
           .shadowTaps = 16,
           .pointLights = 16,
           .bloomLevels = 5},
      }} {}

void RenderQuality::SetLevel(int level) {
    chosen_ = Nearest(level);
}

void RenderQuality::SetDefaultLevel(int level) {
    default_ = Nearest(level);
}

RenderPipeline& RenderQuality::Pipeline(int level) {
    return pipelines_[static_cast<std::size_t>(Nearest(level))];
}

// A scale of 0.05 becomes 0.1, and 1.5 becomes 1.
void ScalableBuffers::Resize(float widthScale, float heightScale) {
    widthScaleFactor = std::clamp(widthScale, kSmallest, 1.f);
    heightScaleFactor = std::clamp(heightScale, kSmallest, 1.f);
}

}  // namespace fizzwick
