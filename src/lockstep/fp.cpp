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
    const auto raw = static_cast<uint64_t>(value.RawValue);
    const bool roomToScale = std::countl_zero(raw) >= FP::kFractionBits;
    const uint64_t root =
        roomToScale ? IntegerSqrt(raw << FP::kFractionBits) : IntegerSqrt(raw) << (FP::kFractionBits / 2);
    return FP::FromRaw(static_cast<int64_t>(root));
}

std::string ToString(FP value) {
    return fmt::format("{:.5f}", value.AsDouble());
}

}  // namespace fizzwick::lockstep
