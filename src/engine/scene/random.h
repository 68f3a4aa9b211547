#pragma once

#include <cstdint>

#include "engine/math.h"

namespace fizzwick {

/// Random numbers for everything outside the simulation. The algorithm is fixed (SplitMix64), because all clients of
/// a room derive the same things from one seed.
class Random {
public:
    explicit Random(int64_t seed = 0) { Seed(seed); }

    /// The generator that the game shares. An effect that draws every frame keeps its own, so as not to disturb it.
    static Random& Shared();

    void Seed(int64_t seed) { state_ = static_cast<uint64_t>(seed); }

    /// From `min` up to but not including `max`; `min` when there is nothing between.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// From 0 up to but not including 1.
    float Value();
    Vec2 InsideUnitCircle();

private:
    uint64_t Next();

    uint64_t state_ = 0;
};

}  // namespace fizzwick
