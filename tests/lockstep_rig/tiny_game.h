#pragma once

// The least game that shows every mistake a session can make: any input, flag or payload that reaches the wrong tick,
// and any verified tick that is skipped or simulated from a prediction, changes its checksum for good.

#include "lockstep/frame.h"
#include "lockstep/session/session.h"

namespace fizzwick::lockstep {

struct AddCommand {
    static constexpr uint8_t kType = 1;
    int32_t Amount = 0;

    void Describe(auto& field) { field("Amount", Amount); }
};

/// Settles the match's result.
struct EndCommand {
    static constexpr uint8_t kType = 2;

    void Describe(auto&) {}
};

struct EventBegan : Event {
    static constexpr int kId = 0;
};

struct EventAdded : Event {
    static constexpr int kId = 3;
    int player = 0;
    int amount = 0;
};

struct EventEnded : Event {
    static constexpr int kId = 4;
};

struct TinyPlayer {
    PackedInput Input = 0;
    /// The sum of its inputs.
    int64_t Position = 0;
    /// Verified ticks on which it was not present, and a bot would have steered.
    int32_t BotTicks = 0;
    Bytes Record;

    void Describe(auto& field) {
        field("Input", Input);
        field("Position", Position);
        field("BotTicks", BotTicks);
        field("Record", Record);
    }
};

struct TinyState {
    /// The game's configuration, as OnInit found it.
    Bytes Rules;
    int32_t VerifiedTicks = 0;
    int64_t Total = 0;
    uint64_t Trace = 0;
    std::vector<TinyPlayer> Players;
    bool Over = false;

    void Describe(auto& field) {
        field("Rules", Rules);
        field("VerifiedTicks", VerifiedTicks);
        field("Total", Total);
        field("Trace", Trace);
        field("Players", Players);
        field("Over", Over);
    }
};

class TinyFrame final : public FrameBase {
public:
    TinyFrame(FrameContext& context, Bytes rules);

    Bytes Serialize() const override { return Encode(state); }
    void Deserialize(ByteView snapshot) override;
    uint64_t CalculateChecksum() const override;
    std::string DumpFrame() const override;
    bool IsFinal() const override { return state.Over; }

    TinyState state;

private:
    void CopyState(const FrameBase& other) override { state = static_cast<const TinyFrame&>(other).state; }
    void InitSystems() override;
    void StoreInput(PlayerRef player, PackedInput input) override { state.Players.at(player.Index()).Input = input; }
    void UpdatePlayerData() override;
    void PreSimulatePrepare() override {}
    void UpdateSystems() override;
    void PostSimulateCleanup() override {}

    Bytes rules_;
};

/// Refuses the configuration "bad".
GameFactory TinyGame(RecordingFlags recording = RecordingFlags::Default);

StartParameters TinyMatch(int playerCount, std::string_view rules = "rules");

/// Holds each random input for about as long as a quick player would.
InputPoll RandomInputs(int seed);

InputPoll HeldInput(PackedInput bits);

}  // namespace fizzwick::lockstep
