#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/clock.h"
#include "lockstep/net/link.h"

namespace fizzwick::lockstep {

/// Who is at the other end of a link, as the host has authenticated it.
struct PeerIdentity {
    /// A returning player regains its slots by this.
    std::string userId;
    int actorNumber = 0;
};

/// The server's half of a room's matches. It runs no rules: it fixes the configuration and the player slots, keeps the
/// clock, confirms one set of inputs for each tick and compares the peers' checksums. A room needs one relay for all
/// its life; matches begin and end as the clients' sessions do. Nothing that a client sends makes it throw.
class Relay {
public:
    Relay();
    ~Relay();

    /// Call when an actor enters the room. It replaces any earlier link of that actor.
    void Connect(PeerIdentity identity, std::shared_ptr<Link> link);

    /// Call when an actor leaves or drops. Its players count as not present, and their slots are kept for it.
    void Disconnect(int actorNumber);

    /// Reads the links, confirms the ticks that are due and sends them. Call it at least once a tick, with the time on
    /// any clock that never goes back. It never calls Connect's or Disconnect's caller back, other than through Send.
    void Update(Duration now);
};

}  // namespace fizzwick::lockstep
