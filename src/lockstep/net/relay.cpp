/*
 * Routes each actor's messages to the match it plays in, and begins and ends those matches. Update
 * drives it all: it advances the clocks, reads the links, removes empty matches and lets the
 * others confirm ticks and send. A join first takes the actor out of its old match, then picks or
 * creates one; an Error on the way goes back to the client as a refusal.
 */
#include "lockstep/net/relay.h"

#include <algorithm>

#include "base/error.h"
#include "base/log.h"
#include "lockstep/net/relay_log.h"
#include "lockstep/net/relay_match.h"

namespace fizzwick::lockstep {
namespace {

/// When the host itself stalls, matches stand still rather than confirm ticks that nobody could send inputs for.
constexpr Duration kLongestStep = std::chrono::milliseconds(250);

/// A flood only ever delays its sender.
constexpr int kMostMessagesPerUpdate = 64;

// The text of what this throws is the reason that the client is given.
void Validate(const JoinMessage& join) {
    if (join.version != kProtocolVersion) throw Error("the game and the server are of different versions");
    join.config.Validate();
    if (join.runtimeConfig.size() > kMaxRuntimeConfigSize) throw Error("the match configuration is too large");
    if (join.playerCount < 1 || join.playerCount > kMaxPlayersOfPeer) {
        throw Error("{} players cannot share a device", join.playerCount);
    }
    if (join.snapshotTick < 0 || join.snapshotTick > kMaxTick) throw Error("there is no tick {}", join.snapshotTick);
}

}  // namespace

Relay::Relay(std::shared_ptr<RelayLog> log) : log_(std::move(log)) {}

// Defined here because deleting a RelayMatch needs its full type, which the header only declares.
Relay::~Relay() {
    EndMatches([](const auto&) { return true; });
}

/// Removes the matches that `which` picks, and tells the log that they have ended.
void Relay::EndMatches(auto which) {
    std::erase_if(matches_, [&](const auto& entry) {
        if (!which(entry)) return false;
        // Asked while the match still exists: erase_if deletes it once this returns true.
        if (log_ && entry.second->Logged()) log_->Ended(entry.first);
        return true;
    });
}

void Relay::Connect(PeerIdentity identity, std::shared_ptr<Link> link) {
    const int actorNumber = identity.actorNumber;
    // Must come before the assignment below, which would overwrite the number of the match to
    // leave.
    Disconnect(actorNumber);
    connections_[actorNumber] = {std::move(identity), std::move(link)};
}

void Relay::Disconnect(int actorNumber) {
    if (const auto node = connections_.extract(actorNumber)) LeaveMatch(node.mapped());
}

void Relay::Update(Duration now) {
    // The first call counts as no time at all, and a stall of two seconds moves the matches on by
    // 250 ms.
    const Duration elapsed = std::clamp(now - lastUpdate_.value_or(now), Duration(0), kLongestStep);
    lastUpdate_ = now;

    for (const auto& [number, match] : matches_) match->AdvanceClock(elapsed);
    for (auto& [actorNumber, connection] : connections_) Read(connection);
    // The newest stays even when empty: its last player may have handed out a snapshot just before it went.
    EndMatches([&](const auto& entry) { return entry.first != matchesBegun_ && entry.second->Empty(); });
    for (const auto& [number, match] : matches_) match->ConfirmAndSend();
}

void Relay::Read(Connection& connection) {
    for (int count = 0; count < kMostMessagesPerUpdate; ++count) {
        const std::optional<Bytes> bytes = connection.link->Receive();
        if (!bytes) return;
        try {
            Handle(connection, *bytes);
        } catch (const FormatError& error) {
            // Only this message is lost; the loop goes on with the next.
            LogDebug("Dropped a message from actor {}: {}", connection.identity.actorNumber, error.what());
        }
    }
}

void Relay::Handle(Connection& connection, ByteView bytes) {
    auto [session, message] = DecodeClientMessage(bytes);
    if (const auto* join = std::get_if<JoinMessage>(&message)) {
        LeaveMatch(connection);
        // From here on, messages that still carry the earlier session's number are ignored.
        connection.session = session;
        Join(connection, *join);
    } else if (RelayMatch* match = MatchOf(connection); match && session == connection.session) {
        match->Handle(connection.identity.actorNumber, std::move(message));
    }
}

void Relay::Join(Connection& connection, const JoinMessage& join) {
    try {
        Validate(join);
        const int number = ChooseMatch(connection, join);
        matches_.at(number)->Join(connection.identity, connection.link, connection.session, join);
        // Set only once the match has taken the peer in, so a refused join keeps the number of the
        // last match.
        connection.matchNumber = number;
    } catch (const Error& error) {
        connection.link->Send(EncodeMessage(connection.session, RefusalMessage{error.what()}), Delivery::Reliable);
    }
}

// Matches are visited in rising order, so the latest that fits wins. A fresh start from a peer
// last in match 2 gets 3 if someone is in it, and otherwise a new match. With a snapshot, a match
// that holds the peer's seat, even an empty one, beats any other: with a seat in 1 and strangers
// in 2, the peer returns to 1.
int Relay::ChooseMatch(const Connection& connection, const JoinMessage& join) {
    int chosen = 0;
    bool seated = false;
    for (const auto& [number, match] : matches_) {
        if (join.FromStart()) {
            // Whoever starts afresh after having been in a match means the next one.
            if (!match->Empty() && number > connection.matchNumber) chosen = number;
        } else if (match->HasSeatFor(connection.identity)) {
            chosen = number;
            seated = true;
        } else if (!seated && !match->Empty()) {
            chosen = number;
        }
    }
    if (chosen != 0) return chosen;
    // Numbers are not reused, so one kept by a connection cannot come to mean a different match.
    ++matchesBegun_;
    matches_[matchesBegun_] = std::make_unique<RelayMatch>(join, matchesBegun_, log_.get());
    return matchesBegun_;
}

// Null before the first join, when the number is 0, and after the match has been removed.
RelayMatch* Relay::MatchOf(const Connection& connection) {
    const auto found = matches_.find(connection.matchNumber);
    return found == matches_.end() ? nullptr : found->second.get();
}

// The connection keeps its match number, by which ChooseMatch tells a later match from the one
// just left.
void Relay::LeaveMatch(const Connection& connection) {
    if (RelayMatch* match = MatchOf(connection)) match->Leave(connection.identity.actorNumber);
}

}  // namespace fizzwick::lockstep
