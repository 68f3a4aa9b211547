#pragma once

#include <cstdint>
#include <map>

#include "server/rooms/hosted_room.h"

namespace fizzwick::server {

/// The rooms of one pool by serial, so oldest first.
using RoomsBySerial = std::map<uint64_t, HostedRoom>;

/// Keeps the room list of one game in the lobby up to date, by sending what changed since it last looked.
class LobbyFeed {
public:
    /// Sends the list that puts the game in the lobby.
    LobbyFeed(Peer& peer, const RoomsBySerial& rooms);

    /// Sends any changes; without any, an empty update every few calls, as the game waits for fresh lists.
    void Refresh();

private:
    services::to_client::RoomList CollectChanges();

    Peer& peer_;
    const RoomsBySerial& rooms_;
    /// The revision that the game has of each room, by serial.
    std::map<uint64_t, uint64_t> known_;
    int quietRefreshes_ = 0;
};

}  // namespace fizzwick::server
