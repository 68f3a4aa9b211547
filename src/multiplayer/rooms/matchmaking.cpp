/*
 * Decides whether a search may enter a listed room, reading the room's config only after the
 * simpler tests have passed.
 */
#include "multiplayer/rooms/matchmaking.h"

#include "multiplayer/rooms/room_manager.h"

namespace fizzwick {
namespace {

using Simulation::GameMode;

bool IsOpenToStrangers(const services::RoomListing& room) {
    const services::Properties& keys = room.properties;
    return room.open && !keys.Contains(RoomKeys::PASSCODE_KEY) && !keys.Contains(RoomKeys::CUSTOM_KEY) &&
           !keys.Contains(RoomKeys::ROOMCLOSED_KEY);
}

bool SuitsQuickplay(GameMode mode, int localPlayers) {
    if (mode == GameMode::BattleRoyale) return localPlayers <= 1;
    return mode != GameMode::Tournament && mode != GameMode::Ranked;
}

}  // namespace

bool MatchSearch::Accepts(const services::RoomListing& room) const {
    if (!IsOpenToStrangers(room) || room.name == partyRoom) return false;
    // Everyone must fit: 2 local players and 1 expected user need 3 free slots.
    if (RoomManager::GetSlotsLeft(room) < localPlayers + expectedUsers) return false;
    const std::optional<Simulation::RuntimeConfig> config = RoomManager::GetRoomRuntimeConfig(room);
    // A room whose config can't be read is refused, in quickplay as well.
    return config && (quickplay ? SuitsQuickplay(config->GameMode, localPlayers) : config->GameMode == mode);
}

}  // namespace fizzwick
