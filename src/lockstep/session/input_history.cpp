/*
 * Stores inputs as changes, packs them into bits, and plays them back. InputRecorder compares each
 * tick with the last known inputs and notes the differences; InputPlayer starts from the same
 * absent players and applies those changes tick by tick, so the two mirror each other. Payloads
 * belong to a single tick and are not carried on. PayloadQueue spreads them out so that a tick has
 * one at most for each player.
 */
#include "lockstep/session/input_history.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "lockstep/session_config.h"

namespace fizzwick::lockstep {
namespace {

constexpr int kWidthBits = 6;
constexpr int kFlagBits = 2;  // Repeatable and PlayerNotPresent. Command follows from a tick's payloads.

/// For numbers that are mostly tiny: 0 takes one bit, 1 and 2 take three, 3 to 6 take five.
void WriteSmall(BitWriter& stream, size_t value) {
    // The width goes out as that many zeros and a one, then come the bits below the top one. For
    // 4, value + 1 is 5 (binary 101) and the width is 2: two zeros, a one, then 01. The reader
    // puts the top bit back: 4 + 1 - 1 = 4.
    const int width = std::bit_width(value + 1) - 1;
    stream.WriteBits(uint64_t{1} << width, width + 1);
    stream.WriteBits(value + 1, width);
}

int ReadSmall(BitReader& stream, int max) {
    int width = 0;
    while (!stream.ReadBool()) {
        // With at most 31 zeros the value fits 64 bits, but it can still exceed an int, so the
        // range is checked before the cast.
        if (++width > 31) stream.Fail("a number is too long");
    }
    const uint64_t value = (uint64_t{1} << width | stream.ReadBits(width)) - 1;
    if (value > static_cast<uint64_t>(max)) stream.Fail("a number is out of range");
    return static_cast<int>(value);
}

/// Its width, then its bits.
void WriteSized(BitWriter& stream, uint32_t value) {
    stream.WriteBits(std::bit_width(value), kWidthBits);
    stream.WriteBits(value, std::bit_width(value));
}

uint32_t ReadSized(BitReader& stream, uint32_t max) {
    // Six bits can state a width of up to 63, so the value is read as 64 bits and compared before
    // it is narrowed.
    const uint64_t value = stream.ReadBits(static_cast<int>(stream.ReadBits(kWidthBits)));
    if (value > max) stream.Fail("a number is out of range");
    return static_cast<uint32_t>(value);
}

}  // namespace

bool InputBatch::FitsPlayerCount(int playerCount) const {
    return std::ranges::all_of(changes, [&](const InputChange& change) { return change.player < playerCount; });
}

std::span<const InputChange> InputBatch::After(int tick) const {
    // A binary search, which relies on the changes being in tick order.
    return {std::ranges::upper_bound(changes, tick, {}, &InputChange::tick), changes.end()};
}

void InputBatch::Write(BitWriter& stream) const {
    WriteSized(stream, afterTick);
    WriteSmall(stream, lastTick - afterTick);
    WriteSmall(stream, changes.size());
    int tick = afterTick + 1;
    for (const InputChange& change : changes) {
        // Ticks are written as steps from the one before, the first from afterTick + 1. After tick
        // 10, changes at 11, 11 and 14 become 0, 0 and 3.
        WriteSmall(stream, change.tick - std::exchange(tick, change.tick));
        WriteSmall(stream, change.player);
        stream.WriteBits(static_cast<uint8_t>(change.input.flags), kFlagBits);
        WriteSized(stream, change.input.bits);
    }
}

void InputBatch::Read(BitReader& stream) {
    afterTick = static_cast<int>(ReadSized(stream, kMaxTick));
    lastTick = afterTick + ReadSmall(stream, kMaxTick - afterTick);
    // An empty batch must have no changes: its first possible tick lies beyond lastTick, and the
    // limit for a step would be -1.
    const int count = ReadSmall(stream, Empty() ? 0 : INT32_MAX);
    changes.clear();
    int tick = afterTick + 1;
    while (std::ssize(changes) < count) {
        InputChange& change = changes.emplace_back();
        // Limiting the step to what is left before lastTick keeps the ticks in order and in range.
        // A step of 0 is another change in the same tick.
        change.tick = tick += ReadSmall(stream, lastTick - tick);
        change.player = ReadSmall(stream, kMaxPlayers - 1);
        change.input.flags = static_cast<InputFlags>(stream.ReadBits(kFlagBits));
        change.input.bits = ReadSized(stream, UINT32_MAX);
    }
}

InputRecorder::InputRecorder(int startTick, int playerCount)
    : history_{{startTick, startTick}}, last_(playerCount, PlayerInput::Absent()) {}

void InputRecorder::Append(const TickInputs& inputs) {
    const int tick = ++history_.inputs.lastTick;
    for (int player = 0; player < std::ssize(last_); ++player) {
        // A player who has been absent from the start adds nothing, as playback begins with absent
        // players too.
        if (inputs.players[player] == last_[player]) continue;
        last_[player] = inputs.players[player];
        history_.inputs.changes.push_back({tick, player, last_[player]});
    }
    for (const Payload& payload : inputs.payloads) history_.payloads.push_back({tick, payload});
}

InputPlayer::InputPlayer(int startTick, int playerCount)
    : tick_(startTick), current_(playerCount, PlayerInput::Absent()) {}

void InputPlayer::Add(std::span<const InputChange> changes) {
    changes_.insert(changes_.end(), changes.begin(), changes.end());
}

void InputPlayer::Add(TimedPayload payload) {
    payloads_.push_back(std::move(payload));
}

const TickInputs& InputPlayer::Next() {
    ++tick_;
    // A change stays in force until the next, so players without one keep their input. Changes
    // that came late are applied in order, and the last one wins.
    for (; !changes_.empty() && changes_.front().tick <= tick_; changes_.pop_front()) {
        current_.players[changes_.front().player] = changes_.front().input;
    }
    current_.payloads.clear();
    for (; !payloads_.empty() && payloads_.front().tick <= tick_; payloads_.pop_front()) {
        current_.payloads.push_back(std::move(payloads_.front().payload));
    }
    return current_;
}

void PayloadQueue::FillTick(TickInputs& tick) {
    tick.payloads.clear();
    std::vector<Payload> later;
    for (Payload& payload : waiting_) {
        // If A1, A2 and B1 wait, this tick takes A1 and B1, and A2 stays for the next. Those left
        // over keep their order.
        const bool taken = std::ranges::count(tick.payloads, payload.player, &Payload::player) > 0;
        (taken ? later : tick.payloads).push_back(std::move(payload));
    }
    waiting_ = std::move(later);
}

}  // namespace fizzwick::lockstep
