#pragma once

namespace fizzwick {

/// How a move gets from its start to its end. `In` starts gently, `Out` ends gently. `Back` overshoots, `Elastic`
/// springs, `Bounce` bounces, and `Step` stays at the start until the very end.
enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The share of the way done when the share `t` of the time has passed. `t` is clamped to 0..1.
float ApplyEase(Ease ease, float t);

}  // namespace fizzwick
