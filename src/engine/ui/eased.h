#pragma once

#include "engine/math.h"
#include "engine/scene/time.h"

namespace fizzwick {

/// A number on its way to another, in real time. It is worked out when read, so a control at rest needs no update.
class Eased {
public:
    float Value() const {
        if (from_ == to_) return to_;
        const float left = 1 - Clamp01(static_cast<float>(Time::RealNow() - start_) / seconds_);
        return Lerp(to_, from_, left * left);
    }

    void Jump(float value) { from_ = to_ = value; }

    void Head(float value, float seconds, float delay = 0) {
        from_ = Value();
        to_ = value;
        seconds_ = seconds;
        start_ = Time::RealNow() + delay;
    }

private:
    float from_ = 0;
    float to_ = 0;
    float seconds_ = 1;
    double start_ = 0;
};

}  // namespace fizzwick
