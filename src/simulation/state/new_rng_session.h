#pragma once

#include <algorithm>

#include "simulation/types.h"

namespace fizzwick::Simulation {

/// The generator for everything that concerns the arena as a whole: two multiply-with-carry sequences. The number and
/// the order of its draws are part of the rules. Seed 0 draws nothing but 0.
class NewRNGSession {
public:
    constexpr NewRNGSession() = default;
    constexpr NewRNGSession(uint32_t z, uint32_t w) : z_(z), w_(w) {}

    /// One step: from 0 up to, but not including, 1.
    constexpr FP Random() {
        z_ = 36969 * (z_ & 0xFFFF) + (z_ >> 16);
        w_ = 18000 * (w_ & 0xFFFF) + (w_ >> 16);
        return FP::FromRaw((((z_ << 16) + w_) >> 15) & 0xFFFF);
    }

    constexpr FP Next() { return Next(FP(0), FP(1)); }

    // From the lower bound up to, but not including, the upper, given in either order. Equal bounds take no step.
    constexpr FP Next(FP min, FP max) { return FP::FromRaw(Between(min.RawValue, max.RawValue)); }
    constexpr int Next(int min, int max) { return static_cast<int>(Between(min, max)); }

    friend constexpr bool operator==(NewRNGSession, NewRNGSession) = default;

    void Describe(auto& field) {
        field("Z", z_);
        field("W", w_);
    }

private:
    constexpr int64_t Between(int64_t a, int64_t b) {
        if (a == b) return a;
        const int64_t low = std::min(a, b);
        return low + (((std::max(a, b) - low) * Random().RawValue) >> 16);
    }

    uint32_t z_ = 0;
    uint32_t w_ = 0;
};

}  // namespace fizzwick::Simulation
