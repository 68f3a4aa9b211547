#pragma once

// Directions are flags: an input or a flame may have several at once.

#include <cstdint>
#include <initializer_list>

namespace fizzwick::Simulation {

enum class Direction : int32_t { None = 0, Right = 2, Left = 4, Up = 8, Down = 16, All = 30 };

enum class Axis { X, Y, Both };

constexpr Direction operator|(Direction a, Direction b) {
    return static_cast<Direction>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr Direction Without(Direction flags, Direction removed) {
    return static_cast<Direction>(static_cast<int>(flags) & ~static_cast<int>(removed));
}

constexpr bool Has(Direction flags, Direction flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

/// None for anything but a single direction.
constexpr Direction Reverse(Direction direction) {
    switch (direction) {
        case Direction::Right: return Direction::Left;
        case Direction::Left: return Direction::Right;
        case Direction::Up: return Direction::Down;
        case Direction::Down: return Direction::Up;
        default: return Direction::None;
    }
}

constexpr bool IsSingleDirection(Direction direction) {
    return Reverse(direction) != Direction::None;
}

constexpr bool AreOppositeDirections(Direction a, Direction b) {
    return IsSingleDirection(a) && Reverse(a) == b;
}

/// The one that wins when several are held.
constexpr Direction UniqueDirection(Direction held) {
    for (const Direction direction : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
        if (Has(held, direction)) return direction;
    }
    return Direction::None;
}

/// The one that wins among those held besides `last`.
constexpr Direction NewDirection(Direction held, Direction last) {
    return UniqueDirection(Without(held, last));
}

/// Direction flags that take one byte on the wire.
struct DirectionByte {
    uint8_t Bits = 0;

    constexpr DirectionByte() = default;
    constexpr DirectionByte(Direction flags) : Bits(static_cast<uint8_t>(flags)) {}
    constexpr operator Direction() const { return static_cast<Direction>(Bits); }
};

}  // namespace fizzwick::Simulation
