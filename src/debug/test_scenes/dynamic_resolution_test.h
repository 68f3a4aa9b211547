#pragma once

#include <array>
#include <cstdint>

#include "engine/scene.h"

namespace fizzwick {

class Label;

/// Draws the 3D scene at a lower resolution on Fire1 and a higher one on Fire2, and shows the scales, the resolution
/// they give and the time that the last frames took.
class DynamicResolutionTest : public Component {
public:
    void Describe(Fields& fields) override;

    struct FrameTiming {
        double gpuFrameTime = 0;
        double cpuFrameTime = 0;
    };

    float maxResolutionWidthScale = 1;
    float maxResolutionHeightScale = 1;
    float minResolutionWidthScale = 0.5f;
    float minResolutionHeightScale = 0.5f;
    float scaleWidthIncrement = 0.1f;
    float scaleHeightIncrement = 0.1f;

    float WidthScale() const { return m_widthScale; }
    float HeightScale() const { return m_heightScale; }

private:
    void OnStart() override;
    void Update() override;
    void OnDisable() override;
    bool ChangeScales();
    void CaptureFrameTimings();
    void ShowTimings() const;

    Ref<Label> screenText_;
    std::array<FrameTiming, 3> frameTimings{};
    float m_widthScale = 1;
    float m_heightScale = 1;
    uint32_t m_frameCount = 0;
    double m_gpuFrameTime = 0;
    double m_cpuFrameTime = 0;
};

}  // namespace fizzwick
