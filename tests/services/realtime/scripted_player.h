#pragma once

// A player of a match without rules. It presses made-up buttons, and its whole state is a hash of the confirmed inputs,
// which the relay compares with the others'.

#include <memory>

#include "lockstep/net/relay_client.h"

namespace fizzwick::services {

class ScriptedPlayer {
public:
    ScriptedPlayer(std::shared_ptr<lockstep::Link> link, int playerCount)
        : relay_(std::move(link), {.config = {.PlayerCount = playerCount}},
                 std::bind_front(&ScriptedPlayer::Poll, this)) {}

    /// Plays on, but not beyond `lastTick` of the match.
    void Update(Duration elapsed, int lastTick = lockstep::kMaxTick) {
        relay_.Update(elapsed, true);
        const lockstep::MatchSetup* setup = relay_.Setup();
        if (!setup) return;
        while (ticks_ < lastTick && setup->startTick + ticks_ < relay_.ConfirmedTick()) {
            Simulate(relay_.TakeConfirmed());
            const int tick = setup->startTick + ++ticks_;
            if (tick % setup->config.ChecksumInterval == 0) relay_.CompareChecksum({tick, state_});
        }
    }

    /// Confirmed so far.
    int Ticks() const { return ticks_; }
    uint64_t State() const { return state_; }
    bool Desynced() const { return relay_.DesyncTick().has_value(); }
    /// How many players' buttons were in the latest tick.
    int PlayersHeard() const { return playersHeard_; }

private:
    /// Changes six times a second, and is never the empty input.
    lockstep::PlayerInput Poll(lockstep::PlayerRef player) {
        return {1 + (polls_++ / 10 + static_cast<uint32_t>(player.Index())) % 15, lockstep::InputFlags::Repeatable};
    }

    void Simulate(const lockstep::TickInputs& inputs) {
        playersHeard_ = 0;
        for (const lockstep::PlayerInput& input : inputs.players) {
            state_ = state_ * 31 + input.bits;
            playersHeard_ += input.bits != 0;
        }
    }

    uint32_t polls_ = 0;
    int ticks_ = 0;
    int playersHeard_ = 0;
    uint64_t state_ = 0;
    lockstep::RelayClient relay_;
};

}  // namespace fizzwick::services
