#pragma once

// What a match asks of the room that it is played in and of the tournament that it is played for. Both lie above the
// match: the rooms and the tournaments fill these in as they are installed.

#include "engine/scene.h"

namespace fizzwick {

/// The room of the match, online or on this device.
class MatchRoom {
public:
    virtual ~MatchRoom() = default;

    /// Whether this client only watches.
    virtual bool IsSpectator() const = 0;
    /// Whether every player in the room has loaded the map. True outside a room and for a replay.
    virtual bool AllPlayersScenesReady() const = 0;

    /// The match is over: nobody returns to it.
    virtual void ClearLastMatchData() = 0;
    /// Before the finished match's room is left.
    virtual void RememberRoomForRematch() = 0;
    /// Online, all who ask for a rematch meet in a new room. A match on this device simply starts again.
    virtual void SetupRematch() = 0;
};

/// The tournament of the match.
class MatchTournament {
public:
    virtual ~MatchTournament() = default;

    /// On the tournament's own object, whose routines outlast the session and the match's screens.
    virtual RoutineHandle StartLastingRoutine(Routine routine) = 0;
};

inline MatchRoom& RoomOfMatch() {
    return AppState<MatchRoom>();
}

inline MatchTournament& TournamentOfMatch() {
    return AppState<MatchTournament>();
}

}  // namespace fizzwick
