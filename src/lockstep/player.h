#pragma once

// A player slot of a session, and what a player contributes to a tick.

#include <compare>
#include <cstdint>

namespace fizzwick::lockstep {

constexpr int kMaxPlayers = 101;

/// A player index, or none. All zero bytes are none, which is not player 0.
class PlayerRef {
public:
    static const PlayerRef None;

    constexpr PlayerRef() = default;
    constexpr PlayerRef(int index) : number_(index < 0 ? 0 : static_cast<uint32_t>(index) + 1) {}

    constexpr bool IsValid() const { return Index() >= 0; }
    /// -1 for none.
    constexpr int Index() const { return static_cast<int>(number_ - 1); }

    friend constexpr auto operator<=>(PlayerRef, PlayerRef) = default;

private:
    uint32_t number_ = 0;
};

inline constexpr PlayerRef PlayerRef::None;

/// A button that remembers on which ticks it went down and up.
struct Button {
    int32_t ReleaseTick = 0;
    int32_t PressTick = 0;
    int32_t UpdateTick = 0;

    constexpr Button() = default;
    /// A button that carries nothing but its state. Down, it also reads as just pressed; up, as just released.
    constexpr Button(bool down) : ReleaseTick(!down), PressTick(down), UpdateTick(1) {}

    constexpr bool IsDown() const { return PressTick > ReleaseTick; }
    constexpr bool WasPressed() const { return PressTick == UpdateTick && PressTick > 0; }
    constexpr bool WasReleased() const { return ReleaseTick == UpdateTick && ReleaseTick > PressTick; }

    constexpr void Update(int tick, bool down) {
        const bool wasUp = ReleaseTick > PressTick || (ReleaseTick == 0 && PressTick == 0);
        UpdateTick = tick;
        if (down && wasUp) PressTick = tick;
        if (!down && IsDown()) ReleaseTick = tick;
    }

    friend constexpr bool operator==(Button, Button) = default;

    void Describe(auto& field) {
        field("ReleaseTick", ReleaseTick);
        field("PressTick", PressTick);
        field("UpdateTick", UpdateTick);
    }
};

/// The game's input record as it travels (see PackInput). 0 is the empty input.
using PackedInput = uint32_t;

enum class InputFlags : uint8_t {
    None = 0,
    /// While the player's next input is missing, this one stands in for it; otherwise the empty input does.
    Repeatable = 1,
    PlayerNotPresent = 2,
    /// The player's payload on this tick is a command rather than a record.
    Command = 8,
};

constexpr InputFlags operator|(InputFlags a, InputFlags b) {
    return static_cast<InputFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

constexpr bool HasFlag(InputFlags flags, InputFlags flag) {
    return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(flag)) != 0;
}

struct PlayerInput {
    PackedInput bits = 0;
    InputFlags flags = InputFlags::None;

    static constexpr PlayerInput Absent() { return {0, InputFlags::PlayerNotPresent}; }

    /// Without the flags that are not the player's to set.
    constexpr PlayerInput AsPolled() const {
        return {bits, HasFlag(flags, InputFlags::Repeatable) ? InputFlags::Repeatable : InputFlags::None};
    }

    /// What stands in for the input that should have followed this one.
    constexpr PlayerInput Repeated() const { return {HasFlag(flags, InputFlags::Repeatable) ? bits : 0, flags}; }

    friend constexpr bool operator==(PlayerInput, PlayerInput) = default;
};

}  // namespace fizzwick::lockstep
