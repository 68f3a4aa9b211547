/*
 * Keeps a room's state as confirmed data plus a queue of local writes that await their answer. A
 * write goes to the queue and the visible room together; each confirmation takes in the server's
 * values and applies the remaining writes again in order. Answers must therefore come in the order
 * of the writes.
 */
#include "services/realtime/room_replica.h"

#include <algorithm>

namespace fizzwick::services {

void RoomReplica::Enter(Room room, const RoomPlayer& local) {
    room_ = std::move(room);
    confirmedProperties_ = room_.properties;
    propertyWrites_.clear();
    settingsWrites_.clear();
    // The master is set after adding, so that the local player gets the right flag too.
    Add(local);
    SetMaster(room_.masterActor);
}

void RoomReplica::Write(const PropertyChanges& changes) {
    room_.properties.Apply(propertyWrites_.emplace_back(changes));
}

void RoomReplica::Write(const SettingsChange& change) {
    settingsWrites_.emplace_back(change).ApplyTo(room_.settings);
}

// Say a is 1 and our write of 2 is unanswered. Another player's 3 arrives: confirmed is 3, the
// view still 2. If our write is then confirmed, both become 2; if it is refused, the view falls
// back to 3.
void RoomReplica::Confirm(const PropertyChanges& changes, bool own) {
    if (own && !propertyWrites_.empty()) propertyWrites_.pop_front();
    confirmedProperties_.Apply(changes);
    room_.properties = confirmedProperties_;
    for (const PropertyChanges& write : propertyWrites_) room_.properties.Apply(write);
}

void RoomReplica::Confirm(RoomSettings settings, bool own) {
    if (own && !settingsWrites_.empty()) settingsWrites_.pop_front();
    // Settings arrive whole, so no separate confirmed copy is needed.
    room_.settings = std::move(settings);
    for (const SettingsChange& write : settingsWrites_) write.ApplyTo(room_.settings);
}

void RoomReplica::Add(RoomPlayer player) {
    // Replaces an entry with the same actor. Players stay sorted by actor.
    Remove(player.actor);
    const auto place =
        std::ranges::find_if(room_.players, [&](const auto& other) { return other.actor > player.actor; });
    room_.players.insert(place, std::move(player));
}

void RoomReplica::Remove(int32_t actor) {
    std::erase_if(room_.players, [actor](const RoomPlayer& player) { return player.actor == actor; });
}

void RoomReplica::SetMaster(int32_t actor) {
    room_.masterActor = actor;
    for (RoomPlayer& player : room_.players) player.isMaster = player.actor == actor;
}

// The pointer holds only until the next Add, Remove or Enter.
RoomPlayer* RoomReplica::Find(int32_t actor) {
    const auto found = std::ranges::find(room_.players, actor, &RoomPlayer::actor);
    return found == room_.players.end() ? nullptr : &*found;
}

}  // namespace fizzwick::services
