#pragma once

#include <optional>

#include "lockstep_rig/tiny_game.h"
#include "services/realtime/realtime_client.h"

namespace fizzwick::services {

/// One player of the tiny game, in the match of the room that its client is in, pressing buttons at random.
class TinyPeer {
public:
    TinyPeer(RealtimeClient& client, int playerCount, std::string_view rules = "rules",
             std::optional<lockstep::Snapshot> snapshot = {});

    lockstep::Session& Session() { return session_; }

    /// 0 until the match has started.
    int VerifiedTick() const { return session_.HasStarted() ? session_.VerifiedFrame().Number() : 0; }
    const lockstep::TinyState& State() const { return session_.VerifiedFrame<lockstep::TinyFrame>().state; }
    /// How many players' inputs are in the verified frame.
    int PlayersPresent() const;
    /// Of a verified tick at which the relay compares checksums.
    uint64_t ChecksumAt(int tick) const;

private:
    lockstep::EventHandlers events_;
    lockstep::Session session_;
};

}  // namespace fizzwick::services
