#include "engine/animation/easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace fizzwick {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float Elastic(float t) {
    return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 6.5f * kPi);
}

/// Arcs that each take twice as long as the one before, ending at the top of the last.
float Bounce(float t) {
    constexpr float kUnits = 11;
    float start = 0;
    float halfWidth = 0.5f;
    while (t * kUnits > start + 2 * halfWidth) {
        start += 2 * halfWidth;
        halfWidth *= 2;
    }
    const float fromTop = t * kUnits - start - halfWidth;
    return (halfWidth * halfWidth - fromTop * fromTop) / 16;
}

/// The `In` form of each family, in the order of Ease.
constexpr std::array kFamilies{Sine, Quad, Cubic, Back, Elastic, Bounce};

}  // namespace

float ApplyEase(Ease ease, float t) {
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;

    const auto index = static_cast<std::size_t>(ease) - static_cast<std::size_t>(Ease::InSine);
    const auto in = kFamilies.at(index / 3);
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace fizzwick
