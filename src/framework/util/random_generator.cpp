/*
 * Seeds a Mersenne Twister and derives numbers, bytes and texts from its 32-bit words. The signed
 * and fractional draws scale NextDouble, while the bounded NextUInt divides a raw word. Draws
 * share one engine, so a seed repeats its results only when the same calls come in the same order.
 */
#include "framework/util/random_generator.h"

#include "base/error.h"
#include "engine/host.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

/// Fills the engine's state in the way of the 1998 reference, where the standard library has that of 2002.
struct Seeding1998 {
    using result_type = uint32_t;

    // The seed is the first word and each later one is the previous times 69069, modulo 2^32: seed
    // 1 gives 1, 69069, 475559465. Seed 0 gives zeros alone, for which the standard engine sets
    // its first word to 2^31.
    void generate(auto first, auto last) {
        for (; first != last; ++first, word *= 69069) *first = word;
    }

    uint32_t word;
};

/// In tenths of a microsecond since the year 1.
uint32_t ClockTicks() {
    constexpr std::chrono::sys_days kYearOne(std::chrono::year(1) / 1 / 1);
    return static_cast<uint32_t>((Host::Current().Now() - kYearOne).count() * 10);
}

}  // namespace

MersenneTwister::MersenneTwister() : MersenneTwister(ClockTicks() + (std::random_device()() >> 1)) {}

MersenneTwister::MersenneTwister(uint32_t seed) {
    Seeding1998 seeding{seed};
    engine_.seed(seeding);
}

uint32_t MersenneTwister::NextUInt(uint32_t maxValue) {
    // Drawn before the check, so a maxValue of 0 advances the engine too.
    const double word = NextUInt();
    return maxValue == 0 ? 0 : static_cast<uint32_t>(word / (4294967295.0 / maxValue));
}

uint32_t MersenneTwister::NextUInt(uint32_t minValue, uint32_t maxValue) {
    if (maxValue <= minValue) throw Error("There is no number from {} to below {}", minValue, maxValue);
    return minValue + NextUInt(maxValue - minValue);
}

int MersenneTwister::Next(int maxValue) {
    if (maxValue < 0) throw Error("There is no number from 0 to below {}", maxValue);
    return Next(0, maxValue);
}

int MersenneTwister::Next(int minValue, int maxValue) {
    // In 64 bits, since the distance between the extreme int values does not fit in an int.
    const int64_t lower = std::min(minValue, maxValue);
    const int64_t width = std::max(minValue, maxValue) - lower;
    // A width of 0 or 1 leaves only the lower bound and draws nothing. For 3 and 7, a draw of 0.6
    // gives 2.4, cut to 2, and so 5.
    const int64_t step = width <= 1 ? 0 : static_cast<int64_t>(NextDouble() * static_cast<double>(width));
    return static_cast<int>(lower + step);
}

float MersenneTwister::NextFloat(float minValue, float maxValue) {
    if (minValue == maxValue) return minValue;
    return std::min(minValue, maxValue) + NextFloat(std::abs(maxValue - minValue));
}

void MersenneTwister::NextBytes(std::span<uint8_t> buffer) {
    for (uint8_t& byte : buffer) byte = static_cast<uint8_t>(Next(256));
}

std::string RandomGenerator::NextText(int length, std::string_view alphabet) {
    std::string text;
    for (int i = 0; i < length; ++i) text += alphabet[Next(static_cast<int>(alphabet.size()))];
    return text;
}

std::string RandomGenerator::GeneratePlayerID() {
    std::string id = NextText(29, "QWRTYPSDFGHJKLZXVCBNM23456789");
    // Of 29 characters drawn, four are overwritten, which leaves 25 in groups of five.
    for (const size_t place : {5, 11, 17, 23}) id[place] = '-';
    return id;
}

int RandomGenerator::GenerateRandomSeed() {
    int seed = 0;
    // Nine weights with digits from 0 to 8 reach 888888888 at most, which fits in an int, as does
    // the final weight of 1000000000.
    for (int weight = 1; weight <= 100'000'000; weight *= 10) seed += Next(9) * weight;
    return seed;
}

}  // namespace fizzwick::inline Brackwen::inline Framework
