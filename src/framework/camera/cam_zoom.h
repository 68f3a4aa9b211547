#pragma once

#include "framework/camera/cam_config.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// Zooms its node's orthographic camera by the wheel or a pinch.
class CamZoom : public Component, public ICam {
public:
    void Describe(Fields& fields) override;
    void DoEnable() override;
    void DoDisable() override;

    void UpdateCamZoom(float newSize);

    float ZoomSpeed = 0.5f;
    /// The least and the greatest orthographic size, and the one to start with.
    Vec2 Size{20, 50};
    float BaseSize = 40;

private:
    void OnStart() override { UpdateCamZoom(BaseSize); }
    void OnWheel();
    void OnPinch();
    void ZoomBy(float amount);

    float orthographicSize_ = 0;
    Subscription wheel_;
    Subscription pinch_;
};

}  // namespace fizzwick::inline Brackwen::inline Framework
