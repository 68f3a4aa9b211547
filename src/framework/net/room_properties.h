#pragma once

// Single keys of the current room and of its players, as every floor of the game reads and writes them.

#include <optional>
#include <string>
#include <string_view>

#include "framework/net/realtime.h"

namespace fizzwick {

/// Reads and writes single keys of rooms and players for the whole game. The tournament integration offers them as its
/// own.
class RoomProperties {
public:
    /// The first in the room who carries that tournament id; null when there is none.
    static const services::RoomPlayer* GetPhotonPlayerBySpindrelUserId(int64_t userId);
    static std::optional<int64_t> TryGetPlayerSpindrelUserId(const services::RoomPlayer& player);

    /// The local player's. Outside a room it is kept for the next one.
    static void SetPlayerProperty(std::string key, services::PropertyValue value);
    /// Nothing outside a room.
    static void SetRoomProperty(std::string key, services::PropertyValue value);

    /// None when the key is missing or holds another type: an int32_t is no int64_t.
    template <class T>
    static std::optional<T> TryGetPlayerProperty(const services::RoomPlayer& player, std::string_view key) {
        return player.properties.Get<T>(key);
    }

    /// None outside a room, too.
    template <class T>
    static std::optional<T> TryGetRoomProperty(std::string_view key) {
        const services::Room* room = Realtime().CurrentRoom();
        return room ? room->properties.Get<T>(key) : std::nullopt;
    }

    static bool IsInTournamentRoom();
};

/// What the party asks of the room. The party's handler offers them as its own.
class PartyRoom {
public:
    /// In no room, or the only one in it.
    static bool PlayerIsAlone();
    static bool IsInPartyRoom();
};

}  // namespace fizzwick
