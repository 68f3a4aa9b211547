#pragma once

// Fixed-point numbers and vectors: the only non-integers that a tick may use, as they come out the same on every
// machine.

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>

namespace fizzwick::lockstep {

/// A number with 16 fraction bits in a 64-bit raw value. Whole numbers convert by themselves, floats never do.
/// Overflow wraps, so that no value from a peer leads to undefined behaviour.
struct FP {
    static constexpr int kFractionBits = 16;
    static constexpr int64_t kRawOne = int64_t{1} << kFractionBits;

    static const FP Rad_90;
    static const FP Rad_180;
    /// The largest value whose square still fits.
    static const FP UsableMax;

    int64_t RawValue = 0;

    constexpr FP() = default;
    constexpr FP(int whole) : RawValue(whole * kRawOne) {}
    FP(std::floating_point auto) = delete;

    static constexpr FP FromRaw(int64_t raw) {
        FP value;
        value.RawValue = raw;
        return value;
    }

    /// The nearest value. For authored data and the engine side, never inside a tick.
    static FP FromFloat(double value);
    constexpr double AsDouble() const { return static_cast<double>(RawValue) / kRawOne; }
    constexpr float AsFloat() const { return static_cast<float>(AsDouble()); }

    friend constexpr auto operator<=>(FP, FP) = default;

    friend constexpr FP operator+(FP a, FP b) { return Wrap(a.Bits() + b.Bits()); }
    friend constexpr FP operator-(FP a, FP b) { return Wrap(a.Bits() - b.Bits()); }
    friend constexpr FP operator-(FP a) { return Wrap(0 - a.Bits()); }

    /// Rounds down.
    friend constexpr FP operator*(FP a, FP b) { return FromRaw(Wrap(a.Bits() * b.Bits()).RawValue >> kFractionBits); }

    /// Rounds towards zero. Throws Error when `b` is 0.
    friend constexpr FP operator/(FP a, FP b) {
        if (b.RawValue == 0) ThrowDivisionByZero();
        const FP scaled = Wrap(a.Bits() << kFractionBits);
        return b.RawValue == -1 ? -scaled : FromRaw(scaled.RawValue / b.RawValue);
    }

    constexpr FP& operator+=(FP other) { return *this = *this + other; }
    constexpr FP& operator-=(FP other) { return *this = *this - other; }
    constexpr FP& operator*=(FP other) { return *this = *this * other; }
    constexpr FP& operator/=(FP other) { return *this = *this / other; }

private:
    constexpr uint64_t Bits() const { return static_cast<uint64_t>(RawValue); }
    static constexpr FP Wrap(uint64_t bits) { return FromRaw(static_cast<int64_t>(bits)); }
    [[noreturn]] static void ThrowDivisionByZero();
};

inline constexpr FP FP::Rad_90 = FP::FromRaw(102944);
inline constexpr FP FP::Rad_180 = FP::FromRaw(205887);
inline constexpr FP FP::UsableMax = FP::FromRaw(INT32_MAX);

constexpr FP Floor(FP value) {
    return FP::FromRaw(value.RawValue & ~(FP::kRawOne - 1));
}

constexpr FP Ceiling(FP value) {
    return -Floor(-value);
}

/// To the nearest whole number, ties to even.
constexpr FP Round(FP value) {
    const int64_t odd = (value.RawValue >> FP::kFractionBits) & 1;
    return Floor(value + FP::FromRaw(FP::kRawOne / 2 - 1 + odd));
}

constexpr int FloorToInt(FP value) {
    return static_cast<int>(value.RawValue >> FP::kFractionBits);
}

constexpr int CeilToInt(FP value) {
    return FloorToInt(Ceiling(value));
}

constexpr int RoundToInt(FP value) {
    return FloorToInt(Round(value));
}

/// Rounds down; 0 for a negative value.
FP Sqrt(FP value);

/// With five decimals, which is enough to tell any two values apart.
std::string ToString(FP value);

struct FPVector2 {
    FP X;
    FP Y;

    constexpr FP SqrMagnitude() const { return X * X + Y * Y; }
    FP Magnitude() const { return Sqrt(SqrMagnitude()); }

    friend constexpr bool operator==(FPVector2, FPVector2) = default;
    friend constexpr FPVector2 operator+(FPVector2 a, FPVector2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr FPVector2 operator-(FPVector2 a, FPVector2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr FPVector2 operator-(FPVector2 a) { return {-a.X, -a.Y}; }
    friend constexpr FPVector2 operator*(FPVector2 a, FP scale) { return {a.X * scale, a.Y * scale}; }
    friend constexpr FPVector2 operator*(FP scale, FPVector2 a) { return a * scale; }
    constexpr FPVector2& operator+=(FPVector2 other) { return *this = *this + other; }
    constexpr FPVector2& operator-=(FPVector2 other) { return *this = *this - other; }

    void Describe(auto& field) {
        field("X", X);
        field("Y", Y);
    }
};

inline FP Distance(FPVector2 a, FPVector2 b) {
    return (a - b).Magnitude();
}

}  // namespace fizzwick::lockstep
