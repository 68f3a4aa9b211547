#pragma once

// Everything that players put into one tick.

#include <vector>

#include "lockstep/fields.h"
#include "lockstep/player.h"

namespace fizzwick::lockstep {

enum class PayloadKind : uint8_t { Record, Command };

/// A player's record or command. A tick holds at most one for each player.
struct Payload {
    static constexpr size_t kMaxSize = 8192;
    /// A confirmed record ends with its sender's actor number, little-endian.
    static constexpr size_t kActorSize = 4;

    int player = 0;
    PayloadKind kind = PayloadKind::Record;
    Bytes data;

    /// Appends the actor number to a record. A command stays as it is.
    void Sign(int actorNumber);

    /// Whether a session of this many players can take it. `extraSize` allows for the actor number.
    bool IsValid(int playerCount, size_t extraSize = 0) const;

    bool operator==(const Payload&) const = default;

    void Describe(auto& field) {
        field("player", player);
        field("kind", kind);
        field("data", data);
    }
};

struct TickInputs {
    TickInputs() = default;
    explicit TickInputs(int playerCount, PlayerInput input = {}) : players(playerCount, input) {}

    std::vector<PlayerInput> players;
    std::vector<Payload> payloads;
};

/// A command is a record (fields.h) with its own `static constexpr uint8_t kType`.
template <class T>
concept Command = Record<T> && requires { uint8_t{T::kType}; };

template <Command T>
Bytes EncodeCommand(const T& command) {
    BitWriter stream(Payload::kMaxSize);
    stream.Write<uint8_t>(T::kType);
    FieldWriter(stream).Write(command);
    return stream.Take();
}

}  // namespace fizzwick::lockstep
