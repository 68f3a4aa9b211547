/*
 * Holds the checks, edits and searches on rooms that game and server share. ApplyTo does not check
 * its result, so WithinLimits has to be asked separately.
 */
#include "services/protocol/realtime/rooms.h"

#include <algorithm>

namespace fizzwick::services {
namespace {

bool Within(const std::vector<std::string>& texts, size_t maxCount, size_t maxSize) {
    return texts.size() <= maxCount &&
           std::ranges::all_of(texts, [maxSize](const std::string& text) { return text.size() <= maxSize; });
}

}  // namespace

std::string_view Describe(RoomError error) {
    switch (error) {
        case RoomError::InvalidRequest: return "The request is over a limit";
        case RoomError::RoomNotFound: return "The room does not exist";
        case RoomError::TooManyRooms: return "The server has no place for another room";
        case RoomError::TooManyOwnRooms:
            return "You, or others at your address, have made as many of the open rooms as one may";
        case RoomError::RoomClosed: return "The room is closed";
        case RoomError::RoomFull: return "The room is full";
    }
    // Reached only by a value that is none of the enumerators, such as a number cast to RoomError.
    return "The room cannot be joined";
}

bool RoomSettings::WithinLimits() const {
    // 0 passes, as it means no maximum of its own, which CapacityOf turns into 64. Both -1 and 65
    // fail.
    return maxPlayers >= 0 && maxPlayers <= kMaxRoomPlayers &&
           Within(listedKeys, kMaxPropertyCount, kMaxPropertyKeySize) &&
           Within(expectedUsers, kMaxRoomPlayers, kMaxNameSize);
}

void SettingsChange::ApplyTo(RoomSettings& settings) const {
    if (maxPlayers) settings.maxPlayers = *maxPlayers;
    if (open) settings.open = *open;
    if (visible) settings.visible = *visible;
    // Replaces the whole list, whereas the expected users below only lose one id. Two changes that
    // each drop a different user therefore both hold, in whichever order they come.
    if (listedKeys) settings.listedKeys = *listedKeys;
    if (noLongerExpected) std::erase(settings.expectedUsers, *noLongerExpected);
}

// The pointer leads into `players`, so it lasts only until that vector changes. Null when nobody
// matches.
const RoomPlayer* Room::FindActor(int32_t actor) const {
    const auto found = std::ranges::find(players, actor, &RoomPlayer::actor);
    return found == players.end() ? nullptr : &*found;
}

const RoomPlayer* Room::FindUser(std::string_view userId) const {
    const auto found = std::ranges::find(players, userId, &RoomPlayer::userId);
    return found == players.end() ? nullptr : &*found;
}

std::vector<RoomPlayer> Room::Others() const {
    std::vector<RoomPlayer> others = players;
    // Relies on isLocal, which does not travel: in a room where nobody is marked yet, this returns
    // everybody.
    std::erase_if(others, [](const RoomPlayer& player) { return player.isLocal; });
    return others;
}

}  // namespace fizzwick::services
