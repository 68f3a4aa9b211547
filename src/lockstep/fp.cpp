#include "lockstep/fp.h"

#include <bit>
#include <cmath>

#include "base/error.h"

namespace fizzwick::lockstep {
namespace {

uint64_t IntegerSqrt(uint64_t value) {
    uint64_t root = 0;
    for (uint64_t bit = uint64_t{1} << ((std::bit_width(value) - 1) & ~1); bit != 0; bit >>= 2) {
        const bool fits = value >= root + bit;
        if (fits) value -= root + bit;
        root = (root >> 1) + (fits ? bit : 0);
    }
    return root;
}

}  // namespace

FP FP::FromFloat(double value) {
    return FromRaw(std::llround(value * kRawOne));
}

void FP::ThrowDivisionByZero() {
    throw Error("Fixed-point division by zero");
}

FP Sqrt(FP value) {
    if (value <= 0) return 0;
    // The raw result is the root of raw × 2^16, which may not fit in 64 bits. It is 2^8 × the root of raw plus the
    // largest f below 2^8 for which (2^8 × root + f)^2 stays within; the remainder decides f, and stays below 2^50.
    const auto raw = static_cast<uint64_t>(value.RawValue);
    const uint64_t whole = IntegerSqrt(raw);
    const uint64_t rest = (raw - whole * whole) << FP::kFractionBits;
    constexpr int kHalfBits = FP::kFractionBits / 2;
    uint64_t fraction = 0;
    for (uint64_t bit = uint64_t{1} << (kHalfBits - 1); bit != 0; bit >>= 1) {
        const uint64_t wider = fraction + bit;
        if ((whole * wider << (kHalfBits + 1)) + wider * wider <= rest) fraction = wider;
    }
    return FP::FromRaw(static_cast<int64_t>((whole << kHalfBits) + fraction));
}

std::string ToString(FP value) {
    return fmt::format("{:.5f}", value.AsDouble());
}

}  // namespace fizzwick::lockstep
