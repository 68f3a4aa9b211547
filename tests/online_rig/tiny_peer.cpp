/*
 * Builds a lockstep session for one client of a realtime room and lets it play by itself with
 * random input. The constructor turns the tiny match's start parameters into multiplayer ones over
 * the client's link, and the two queries then read the session's verified frame and its recorded
 * checksums.
 */
#include "online_rig/tiny_peer.h"

#include <algorithm>

namespace fizzwick::services {
namespace {

lockstep::StartParameters Online(RealtimeClient& client, lockstep::StartParameters parameters,
                                 std::optional<lockstep::Snapshot> snapshot) {
    parameters.mode = lockstep::SessionMode::Multiplayer;
    parameters.link = client.MatchLink();
    parameters.snapshot = std::move(snapshot);
    return parameters;
}

}  // namespace

TinyPeer::TinyPeer(RealtimeClient& client, int playerCount, std::string_view rules,
                   std::optional<lockstep::Snapshot> snapshot)
    : session_(lockstep::TinyGame(), Online(client, lockstep::TinyMatch(playerCount, rules), std::move(snapshot)),
               events_) {
    // Never the empty input, which is what an absent player has.
    session_.pollInput = [random = lockstep::RandomInputs(client.LocalPlayer().actor)](lockstep::PlayerRef player) {
        lockstep::PlayerInput input = random(player);
        // With bit 0 forced on, the input is non-zero, which is what PlayersPresent counts: 6
        // becomes 7, and 0 becomes 1.
        input.bits |= 1;
        return input;
    };
}

int TinyPeer::PlayersPresent() const {
    return static_cast<int>(
        std::ranges::count_if(State().Players, [](const auto& player) { return player.Input != 0; }));
}

uint64_t TinyPeer::ChecksumAt(int tick) const {
    for (const auto& checksum : session_.RecordedChecksums().value()) {
        if (checksum.Tick == tick) return checksum.Checksum;
    }
    throw Error("there is no checksum of tick {}", tick);
}

}  // namespace fizzwick::services
