#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/clock.h"
#include "lockstep/net/link.h"

namespace fizzwick::lockstep {

class RelayLog;
class RelayMatch;
struct JoinMessage;

/// The server's half of a room's matches. It runs no rules: it fixes the configuration and the player slots, keeps the
/// clock, confirms one set of inputs for each tick and compares the peers' checksums. A room needs one relay for all
/// its life; matches begin and end as the clients' sessions do. Nothing that a client sends makes it throw.
class Relay {
public:
    /// The log, if any, is told of every match from its first frame.
    explicit Relay(std::shared_ptr<RelayLog> log = nullptr);
    ~Relay();

    /// Call when an actor enters the room. It replaces any earlier link of that actor.
    void Connect(PeerIdentity identity, std::shared_ptr<Link> link);

    /// Call when an actor leaves or drops. Its players count as not present, and their slots are kept for it.
    void Disconnect(int actorNumber);

    /// Reads the links, confirms the ticks that are due and sends them. Call it at least once a tick, with the time on
    /// any clock that never goes back. A link's Send must not call back into the relay.
    void Update(Duration now);

private:
    struct Connection {
        PeerIdentity identity;
        std::shared_ptr<Link> link;
        uint8_t session = 0;
        /// The match that it is in, or was in last. Matches count from 1.
        int matchNumber = 0;
    };

    void Read(Connection& connection);
    void Handle(Connection& connection, ByteView bytes);
    void Join(Connection& connection, const JoinMessage& join);
    int ChooseMatch(const Connection& connection, const JoinMessage& join);
    RelayMatch* MatchOf(const Connection& connection);
    void LeaveMatch(const Connection& connection);
    void EndMatches(auto which);

    std::shared_ptr<RelayLog> log_;

    std::map<int, Connection> connections_;
    /// A match goes on for those who are still in it while others begin the next.
    std::map<int, std::unique_ptr<RelayMatch>> matches_;
    int matchesBegun_ = 0;
    std::optional<Duration> lastUpdate_;
};

}  // namespace fizzwick::lockstep
