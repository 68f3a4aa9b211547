#pragma once

#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// Not the simulation's flags of the same name.
enum class Direction { None = -2, Left, Top, Right, Bottom };

/// A pair of whole numbers. Pairs are ordered by their sums alone, so two can be unequal with neither the smaller.
struct Vector2i {
    static const Vector2i left, right, up, down, one, zero;

    constexpr Vector2i() = default;
    constexpr Vector2i(int newX, int newY) : x(newX), y(newY) {}

    /// Both cut off towards zero.
    constexpr Vector2i(float newX, float newY) : x(static_cast<int>(newX)), y(static_cast<int>(newY)) {}
    explicit Vector2i(Vec2 v) : Vector2i(v.x, v.y) {}

    /// Reads what ToServerString writes. None for malformed text.
    static std::optional<Vector2i> FromString(std::string_view text);
    /// The same, for a field of a scene file. Throws Error.
    static Vector2i Parse(std::string_view text);

    /// Both round halves to even.
    static Vector2i FromVector3XZ(Vec3 v);
    static Vector2i FromVector3XY(Vec3 v);

    static Vector2i FromDirectionVector3XZ(Vec3 v);
    static Vector2i FromDirection(Direction direction);

    constexpr int Sum() const { return x + y; }
    std::string ToString() const;
    /// As in "12x7".
    std::string ToServerString() const;
    Vec3 ToVector3XY() const { return {x, y, 0}; }
    Vec3 ToVector3XZ() const { return {x, 0, y}; }
    Vec2 ToVector2() const { return {x, y}; }

    friend constexpr bool operator==(Vector2i, Vector2i) = default;
    friend constexpr std::weak_ordering operator<=>(Vector2i a, Vector2i b) { return a.Sum() <=> b.Sum(); }
    friend constexpr Vector2i operator+(Vector2i a, Vector2i b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2i operator-(Vector2i a, Vector2i b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2i operator*(Vector2i a, Vector2i b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2i operator*(Vector2i a, int factor) { return {a.x * factor, a.y * factor}; }

    /// Dividing by zero gives zero.
    friend constexpr Vector2i operator/(Vector2i a, Vector2i b) {
        return {b.x == 0 ? 0 : a.x / b.x, b.y == 0 ? 0 : a.y / b.y};
    }

    struct Hash {
        size_t operator()(Vector2i v) const { return static_cast<size_t>(v.x ^ v.y); }
    };

    int x = 0;
    int y = 0;
};

inline constexpr Vector2i Vector2i::left{-1, 0};
inline constexpr Vector2i Vector2i::right{1, 0};
inline constexpr Vector2i Vector2i::up{0, 1};
inline constexpr Vector2i Vector2i::down{0, -1};
inline constexpr Vector2i Vector2i::one{1, 1};
inline constexpr Vector2i Vector2i::zero{0, 0};

}  // namespace fizzwick::inline Brackwen::inline Framework
