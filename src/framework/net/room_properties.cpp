/*
 * Reads and writes single properties through the realtime client, and tells from them and from the
 * player count what sort of room this is. Reads use the header's typed templates, so a missing key
 * and a value of another type both come out as none.
 */
#include "framework/net/room_properties.h"

#include <algorithm>

#include "framework/records/room_keys.h"

namespace fizzwick {

const services::RoomPlayer* RoomProperties::GetPhotonPlayerBySpindrelUserId(int64_t userId) {
    const services::Room* room = Realtime().CurrentRoom();
    if (!room) return nullptr;
    // The projection yields an optional, so the id is wrapped to compare with it. A player without
    // the property projects to none and matches no id, not even 0.
    const auto player = std::ranges::find(room->players, std::optional(userId), TryGetPlayerSpindrelUserId);
    return player == room->players.end() ? nullptr : &*player;
}

std::optional<int64_t> RoomProperties::TryGetPlayerSpindrelUserId(const services::RoomPlayer& player) {
    return TryGetPlayerProperty<int64_t>(player, RoomKeys::QZUSERID_KEY);
}

void RoomProperties::SetPlayerProperty(std::string key, services::PropertyValue value) {
    Realtime().SetPlayerProperties({{std::move(key), std::move(value)}});
}

void RoomProperties::SetRoomProperty(std::string key, services::PropertyValue value) {
    Realtime().SetRoomProperties({{std::move(key), std::move(value)}});
}

bool RoomProperties::IsInTournamentRoom() {
    // Only a positive id counts: 7 gives true, while 0, -1, a missing key and no room give false.
    return TryGetRoomProperty<int64_t>(RoomKeys::TOURNAMENTID_KEY).value_or(0) > 0;
}

bool PartyRoom::PlayerIsAlone() {
    return RoomPlayerCount() <= 1;
}

bool PartyRoom::IsInPartyRoom() {
    return RoomHas(RoomKeys::USINGFRIENDFEATURE_KEY);
}

}  // namespace fizzwick
