#pragma once

// The client's copy of its room. The client's own writes show at once, laid over what the server has confirmed, until
// the server answers them; so a refused write is undone, and all copies end up the same whoever wrote first.

#include <deque>

#include "services/protocol/realtime/rooms.h"

namespace fizzwick::services {

class RoomReplica {
public:
    /// Keeps its address for the replica's life.
    const Room& View() const { return room_; }

    void Enter(Room room, const RoomPlayer& local);

    void Write(const PropertyChanges& changes);
    void Write(const SettingsChange& change);

    /// `own` says that this answers the oldest unanswered write of its kind.
    void Confirm(const PropertyChanges& changes, bool own);
    void Confirm(RoomSettings settings, bool own);

    void Add(RoomPlayer player);
    void Remove(int32_t actor);
    void SetMaster(int32_t actor);
    RoomPlayer* Find(int32_t actor);

private:
    Room room_;
    Properties confirmedProperties_;
    std::deque<PropertyChanges> propertyWrites_;
    std::deque<SettingsChange> settingsWrites_;
};

}  // namespace fizzwick::services
