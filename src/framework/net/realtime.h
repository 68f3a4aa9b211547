#pragma once

// The game's realtime client, and the questions that everybody asks of it.

#include <string_view>

#include "services/realtime/realtime_client.h"

namespace fizzwick {

services::RealtimeClient& Realtime();

/// How a flag key is read. False outside a room.
bool RoomHas(std::string_view key);

/// Zero outside a room.
int RoomPlayerCount();

/// The user ids of everybody else in the room, in the order of their arrival.
std::vector<std::string> OtherUserIds();

}  // namespace fizzwick
