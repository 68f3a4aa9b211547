#pragma once

// Inputs over a run of ticks. Players change their input rarely, so only the changes are kept, sent and saved.

#include <deque>
#include <vector>

#include "lockstep/tick_inputs.h"

namespace fizzwick::lockstep {

/// From `tick` on, until the player's next change. Before its first change a player is absent.
struct InputChange {
    int tick = 0;
    int player = 0;
    PlayerInput input;

    bool operator==(const InputChange&) const = default;
};

/// The changes in the ticks after `afterTick` up to and including `lastTick`, in tick order.
struct InputBatch {
    int afterTick = 0;
    int lastTick = 0;
    std::vector<InputChange> changes;

    bool Empty() const { return lastTick == afterTick; }
    bool FitsPlayerCount(int playerCount) const;

    /// The changes after this tick.
    std::span<const InputChange> After(int tick) const;

    /// About three bytes for each change. Read throws FormatError unless the ticks are in range and in order.
    void Write(BitWriter& stream) const;
    void Read(BitReader& stream);

    bool operator==(const InputBatch&) const = default;
};

struct TimedPayload {
    int tick = 0;
    Payload payload;

    bool operator==(const TimedPayload&) const = default;

    void Describe(auto& field) {
        field("tick", tick);
        field("payload", payload);
    }
};

/// All that players put into a run of ticks.
struct InputHistory {
    InputBatch inputs;
    /// In tick order.
    std::vector<TimedPayload> payloads;

    bool operator==(const InputHistory&) const = default;

    void Describe(auto& field) {
        field("inputs", inputs);
        field("payloads", payloads);
    }
};

/// Turns ticks into a history.
class InputRecorder {
public:
    InputRecorder(int startTick, int playerCount);

    void Append(const TickInputs& inputs);

    int LastTick() const { return history_.inputs.lastTick; }
    const InputHistory& History() const { return history_; }

private:
    InputHistory history_;
    std::vector<PlayerInput> last_;
};

/// Turns a history back into ticks, as its parts come in.
class InputPlayer {
public:
    InputPlayer(int startTick, int playerCount);

    /// Both in tick order, and for players that exist.
    void Add(std::span<const InputChange> changes);
    void Add(TimedPayload payload);

    /// Moves on by one tick.
    const TickInputs& Next();

    int Tick() const { return tick_; }
    const TickInputs& Current() const { return current_; }

private:
    int tick_;
    TickInputs current_;
    std::deque<InputChange> changes_;
    std::deque<TimedPayload> payloads_;
};

/// Records and commands wait here for their turn, as a tick holds only one for each player.
class PayloadQueue {
public:
    void Add(Payload payload) { waiting_.push_back(std::move(payload)); }

    /// Replaces the tick's payloads with each player's oldest.
    void FillTick(TickInputs& tick);

private:
    std::vector<Payload> waiting_;
};

}  // namespace fizzwick::lockstep
