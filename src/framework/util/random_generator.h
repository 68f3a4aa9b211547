#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/singleton.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// MT19937 with the seeding of 1998, and the usual draws. Two bounds may come in either order, and the upper one is
/// never reached. An impossible range throws Error.
class MersenneTwister {
public:
    /// Seeded from the clock and by chance.
    MersenneTwister();
    explicit MersenneTwister(uint32_t seed);

    uint32_t NextUInt() { return static_cast<uint32_t>(engine_()); }
    /// Unlike the others, these two reach their upper bound, once in 2^32 draws.
    uint32_t NextUInt(uint32_t maxValue);
    uint32_t NextUInt(uint32_t minValue, uint32_t maxValue);

    int Next(int maxValue = std::numeric_limits<int>::max());
    int Next(int minValue, int maxValue);
    double NextDouble() { return NextUInt() * 0x1p-32; }
    float NextFloat(float maxValue = 1) { return static_cast<float>(NextDouble() * maxValue); }
    float NextFloat(float minValue, float maxValue);
    void NextBytes(std::span<uint8_t> buffer);

private:
    std::mt19937 engine_;
};

/// Chance for the menus' effects. It is never reseeded, unlike `Random::Shared()`.
class RandomGenerator : public Singleton<RandomGenerator>, public MersenneTwister {
public:
    /// Fractional, although its bounds are whole.
    float Range(int min, int max) { return NextFloat(static_cast<float>(min), static_cast<float>(max)); }

    std::string NextText(int length, std::string_view alphabet);

    /// Five groups of five characters, without vowels, 0 or 1.
    std::string GeneratePlayerID();

    /// Nine digits, none of them a 9.
    int GenerateRandomSeed();
};

}  // namespace fizzwick::inline Brackwen::inline Framework
