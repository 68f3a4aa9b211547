#pragma once

// Lobbies and rooms. Games meet only within a pool, which is one version of the game in one region.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "server/gateway/peer.h"
#include "server/rooms/acquaintances.h"
#include "server/rooms/lobby_feed.h"

namespace fizzwick::server {

class RoomService {
public:
    RoomService(const RealtimeLimits& limits, MatchEntered matchEntered, FriendCheck areFriends,
                RelayLogs relayLogs = {})
        : limits_(limits),
          matchEntered_(std::move(matchEntered)),
          areFriends_(std::move(areFriends)),
          relayLogs_(std::move(relayLogs)) {}

    /// Puts the peer in its pool's lobby. The session must not outlive the service or the peer.
    std::unique_ptr<PeerSession> Admit(Peer& peer, const std::string& gameVersion,
                                       const services::to_server::ForRooms& hello);

    /// Runs the matches and the room lists.
    void Update(Duration now);

    /// Learns of a party's invitations, which hold places in the inviter's room, from the chat message that carries
    /// each, and from those that take one back or turn it down. The sender is the server's.
    void Hear(const services::PrivateMessage& message);

private:
    class Visitor;

    struct Pool {
        HostedRoom* Find(const std::string& name);

        RoomsBySerial rooms;
        std::map<std::string, HostedRoom*> roomsByName;
        /// By user id; an account's newest connection comes last.
        std::multimap<std::string, Visitor*> visitors;
    };

    HostedRoom& Create(Pool& pool, const std::string& name, services::RoomOptions options, const Peer& maker);
    void RemoveIfEmpty(Pool& pool, HostedRoom& room);
    /// Whether the peer's account or address has made as many of the open rooms as it may.
    bool MadeTooMany(const Peer& peer) const;

    void ForEachRoomOf(const std::string& userId, const std::function<void(HostedRoom&)>& visit);
    /// Whether the user has a connection to rooms.
    bool Online(const std::string& userId) const;
    /// Its invitations hold its places only a little longer, unless it has another connection.
    void WentOffline(const std::string& userId);
    /// Whether the room lets the user find it and come in: as the room admits, or as one who has lately been in a
    /// party with every player of a private room.
    bool Admits(const HostedRoom& room, const std::string& userId) const;
    /// The user has been with the room's players until now, and is `leaving` or has just come in.
    void MeetIn(const HostedRoom& room, const std::string& userId, bool leaving = false);
    /// Whether the user may hold a place for the other in the room of this name (null while it is made).
    bool MayReserve(const std::string& userId, const std::string& other, const std::string& roomName,
                    const HostedRoom* room) const;

    RealtimeLimits limits_;
    MatchEntered matchEntered_;
    FriendCheck areFriends_;
    Acquaintances acquaintances_;
    Duration now_{};
    Duration nextForgetting_{};
    RelayLogs relayLogs_;
    size_t roomCount_ = 0;
    /// Who made each open room, by serial; and how many open rooms each user and each address made.
    std::map<uint64_t, std::pair<std::string, std::string>> makers_;
    std::map<std::string, size_t, std::less<>> madeByUser_;
    std::map<std::string, size_t, std::less<>> madeByAddress_;
    uint64_t lastSerial_ = 0;
    Duration nextListRefresh_{};
    std::map<std::pair<std::string, services::Region>, Pool> pools_;
};

}  // namespace fizzwick::server
