#include "tournaments/spindrel_integration.h"

#include "multiplayer/rooms/room_keys.h"

namespace fizzwick {

void SpindrelIntegration::SetPlayerProperty(std::string key, services::PropertyValue value) {
    Realtime().SetPlayerProperties({{std::move(key), std::move(value)}});
}

void SpindrelIntegration::SetRoomProperty(std::string key, services::PropertyValue value) {
    Realtime().SetRoomProperties({{std::move(key), std::move(value)}});
}

bool SpindrelIntegration::IsInTournamentRoom() {
    return TryGetRoomProperty<int64_t>(RoomKeys::TOURNAMENTID_KEY).value_or(0) > 0;
}

}  // namespace fizzwick
