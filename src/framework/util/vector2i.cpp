/*
 * Converts pairs of whole numbers to and from text, and makes them from 3D vectors and directions.
 */
#include "framework/util/vector2i.h"

#include "base/error.h"
#include "base/text.h"

namespace fizzwick::inline Brackwen::inline Framework {

std::optional<Vector2i> Vector2i::FromString(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, 'x');
    // Only the first two parts are read, so "12x7x3" gives 12 and 7.
    if (parts.size() < 2) return std::nullopt;
    const std::optional<int> first = ParseNumber<int>(Trim(parts[0]));
    const std::optional<int> second = ParseNumber<int>(Trim(parts[1]));
    if (!first || !second) return std::nullopt;
    return Vector2i(*first, *second);
}

Vector2i Vector2i::Parse(std::string_view text) {
    if (const std::optional<Vector2i> vector = FromString(text)) return *vector;
    throw Error("\"{}\" is not a size such as 12x7", text);
}

Vector2i Vector2i::FromVector3XZ(Vec3 v) {
    // Rounded first because the float constructor cuts off: 2.7 becomes 3, not 2. The vector's z
    // becomes y here.
    return {std::nearbyint(v.x), std::nearbyint(v.z)};
}

Vector2i Vector2i::FromVector3XY(Vec3 v) {
    return {std::nearbyint(v.x), std::nearbyint(v.y)};
}

Vector2i Vector2i::FromDirectionVector3XZ(Vec3 v) {
    if (v == Vec3(0)) return zero;
    // The modulo brings negative angles into the range compared below: -90 becomes 270, which
    // gives left.
    const float roll = glm::mod(ToEuler(LookRotation(v, kForward)).z, 360.0f);
    if (roll < 45) return up;
    if (roll < 135) return right;
    if (roll < 225) return down;
    return roll < 335 ? left : up;
}

Vector2i Vector2i::FromDirection(Direction direction) {
    switch (direction) {
        case Direction::Left: return left;
        case Direction::Top: return up;
        case Direction::Right: return right;
        case Direction::Bottom: return down;
        // Reached by None, which has no step.
        default: return zero;
    }
}

// For display only: without a small "x" in it, FromString finds a single part and returns none.
std::string Vector2i::ToString() const {
    return fmt::format("X: {} Y: {}", x, y);
}

std::string Vector2i::ToServerString() const {
    return fmt::format("{}x{}", x, y);
}

}  // namespace fizzwick::inline Brackwen::inline Framework
