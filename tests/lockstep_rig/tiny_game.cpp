/*
 * Implements a small deterministic game whose whole state is one struct, along with the factory,
 * match parameters and input sources that drive it. The factory makes a context, and the context
 * makes frames that each own a copy of the rules. Each tick folds inputs, flags and payloads into
 * the state, and the checksum is taken over its serialized bytes.
 */
#include "lockstep_rig/tiny_game.h"

#include "lockstep/crc64.h"
#include "lockstep/field_dump.h"
#include "lockstep/rng_session.h"

namespace fizzwick::lockstep {
namespace {

class TinyContext final : public FrameContext {
public:
    TinyContext(const SessionConfig& config, ByteView rules, RecordingFlags recording)
        : FrameContext(config), rules_(ToBytes(rules)), recording_(recording) {}

    std::unique_ptr<FrameBase> CreateFrame() override { return std::make_unique<TinyFrame>(*this, rules_); }
    RecordingFlags Recording() const override { return recording_; }

private:
    Bytes rules_;
    RecordingFlags recording_;
};

}  // namespace

TinyFrame::TinyFrame(FrameContext& context, Bytes rules) : FrameBase(context), rules_(std::move(rules)) {
    state.Players.resize(PlayerCount());
}

void TinyFrame::Deserialize(ByteView snapshot) {
    // Decoding into a local and checking it before the move means that a refused snapshot leaves
    // the frame's state untouched.
    auto loaded = Decode<TinyState>(snapshot, "snapshot");
    if (loaded.Players.size() != state.Players.size()) throw FormatError("snapshot: it is of another match");
    state = std::move(loaded);
}

uint64_t TinyFrame::CalculateChecksum() const {
    return Crc64(Serialize());
}

std::string TinyFrame::DumpFrame() const {
    return DumpFields("State", state);
}

void TinyFrame::InitSystems() {
    // From here on the rules are part of the checksum and of every snapshot.
    state.Rules = rules_;
    AddEvent(EventBegan());
}

void TinyFrame::UpdatePlayerData() {
    for (int player = 0; player < PlayerCount(); ++player) {
        const ByteView record = GetRawPlayerData(player);
        // Commands arrive in the same raw data as player records, so the flag has to keep them out
        // of Record.
        if (record.empty() || HasFlag(GetPlayerInputFlags(player), InputFlags::Command)) continue;
        state.Players[player].Record = ToBytes(record);
    }
}

void TinyFrame::UpdateSystems() {
    state.VerifiedTicks += IsVerified();
    for (int index = 0; index < PlayerCount(); ++index) {
        TinyPlayer& player = state.Players[index];
        const InputFlags flags = GetPlayerInputFlags(index);
        player.Position += player.Input;
        player.BotTicks += IsVerified() && HasFlag(flags, InputFlags::PlayerNotPresent);
        // The old Trace goes into the new one, so the order of ticks and players counts. With
        // Trace 0, input 3 and flags 1, the second argument is 0 * 31 + 3 * 16 + 1 = 49.
        state.Trace = Crc64(GetRawPlayerData(index), state.Trace * 31 + player.Input * 16 + static_cast<int>(flags));
        if (const auto command = GetPlayerCommand<AddCommand>(index)) {
            state.Total += command->Amount;
            AddEvent(EventAdded{.player = index, .amount = command->Amount});
        }
        // Two players who end the match in the same tick still cause only one EventEnded.
        if (GetPlayerCommand<EndCommand>(index) && !state.Over) {
            state.Over = true;
            AddEvent(EventEnded());
        }
    }
}

GameFactory TinyGame(RecordingFlags recording) {
    return [recording](const SessionConfig& config, ByteView rules) {
        if (AsText(rules) == "bad") throw Error("the rules are bad");
        return std::make_unique<TinyContext>(config, rules, recording);
    };
}

StartParameters TinyMatch(int playerCount, std::string_view rules) {
    return {.config = {.PlayerCount = playerCount}, .runtimeConfig = ToBytes(AsBytes(rules))};
}

InputPoll RandomInputs(int seed) {
    return [rng = RNGSession(seed), bits = PackedInput()](PlayerRef) mutable {
        // The closure keeps the bits between polls and replaces them about one time in eight. It
        // ignores which player is asked for, so players polled through the same copy share one
        // sequence.
        if (rng.Next(0, 8) == 0) bits = rng.Next(0, 1 << 15);
        return PlayerInput{bits, InputFlags::Repeatable};
    };
}

InputPoll HeldInput(PackedInput bits) {
    return [bits](PlayerRef) { return PlayerInput{bits, InputFlags::Repeatable}; };
}

}  // namespace fizzwick::lockstep
