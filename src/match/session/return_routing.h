#pragma once

// The four ways out of a match, and the screen that follows each. Their rules differ on purpose. A screen starts the
// routines on itself, as they wait until the room has been left.

#include "engine/scene.h"

namespace fizzwick::ReturnRouting {

/// Shuts the session down and, if there was one, leaves the room. The room keeps the player's place.
void LeaveSession();

/// The first three raise OnEarlyLeave and leave the session themselves.
void LeaveFromHud(bool isSpectator, bool isTournamentMatch);
Routine LeaveFromPause(bool playerIsDead);
/// Not for a tournament room, where the player stays to watch.
Routine LeaveFromDeathScreen();

/// Only the screen that follows: the match-over screen has ended the session and hidden itself.
void LeaveFromMatchOver(bool isTournamentMatch, bool isReplayOrSpectator);

}  // namespace fizzwick::ReturnRouting
