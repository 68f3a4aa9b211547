/*
 * Draws numbers from a 64-bit state that Next() advances by a constant and then scrambles, so
 * equal seeds give equal sequences.
 */
#include "engine/scene/random.h"

#include "engine/scene/app.h"

namespace fizzwick {

Random& Random::Shared() {
    return AppState<Random>();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // In 64 bits, because the width from INT_MIN to INT_MAX is 4294967295, too much for an int.
    const auto width = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % width));
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and rounding never yields
    // 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

Vec2 Random::InsideUnitCircle() {
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1) return {x, y};
    }
}

uint64_t Random::Next() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

}  // namespace fizzwick
