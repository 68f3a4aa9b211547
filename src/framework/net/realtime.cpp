/*
 * Answers questions about the current room by asking the app's one realtime client anew on each
 * call. Nothing is cached here, and being in no room gives false, zero or an empty list.
 */
#include "framework/net/realtime.h"

#include "engine/scene.h"
#include "services/service_clients.h"

namespace fizzwick {

services::RealtimeClient& Realtime() {
    return AppState<services::ServiceClients>().realtime;
}

bool RoomHas(std::string_view key) {
    const services::Room* room = Realtime().CurrentRoom();
    return room && room->properties.Contains(key);
}

int RoomPlayerCount() {
    const services::Room* room = Realtime().CurrentRoom();
    return room ? room->PlayerCount() : 0;
}

std::vector<std::string> OtherUserIds() {
    std::vector<std::string> ids;
    if (const services::Room* room = Realtime().CurrentRoom()) {
        for (const services::RoomPlayer& player : room->players) {
            // A player alone in the room gets an empty list, just as one outside a room does.
            if (!player.isLocal) ids.push_back(player.userId);
        }
    }
    return ids;
}

}  // namespace fizzwick
