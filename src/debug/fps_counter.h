#pragma once

#include <string>

#include "base/signal.h"
#include "framework/core/singleton.h"

namespace fizzwick {
class Label;
}

namespace fizzwick::inline Brackwen::inline Framework {

/// The frame rate in a corner, averaged over `updateInterval` of game time, red at none and green at the target rate.
/// G stops it; the last figure stays on screen.
class FpsCounter : public SceneSingleton<FpsCounter> {
public:
    void Describe(Fields& fields) override;

    bool Activated() const { return activated_; }
    void SetActivated(bool activated);

    float updateInterval = 1;
    std::string fpsText = "fps";

private:
    void OnStart() override;
    void UpdateTimer();
    void Show(float framesPerSecond);

    float accum_ = 0;
    int frames_ = 0;
    float timeleft_ = 0;
    Ref<Label> textObj_;
    bool activated_ = true;
    Subscription updating_;
};

}  // namespace fizzwick::inline Brackwen::inline Framework
