#pragma once

// Steps that the tests of rooms and parties share.

#include <string>

#include <gmock/gmock.h>

#include "drive/online_games.h"

namespace fizzwick {

/// As a bad mobile link has it.
constexpr Duration kSlowLink = std::chrono::milliseconds(200);

/// Names a test of a suite that runs at each round trip: "Instant" or "Ms200".
std::string RoundTripName(const testing::TestParamInfo<Duration>& info);

/// Empty outside a room.
std::string RoomOf(OnlineGame& game);
/// The names on the podiums beside the player's own, in their order.
std::vector<std::string> NamesOnPodiums(OnlineGame& game);
std::string NameOf(OnlineGame& game);

void ChooseMode(Driver& game, std::string_view mode);
/// Hides and shows the main menu, as when a player comes back to it, and lets its answers come.
void RevisitMainMenu(Driver& game);
/// From the main menu, with the default set-up. Gives the room's tag.
std::string CreateCustomRoom(Driver& game);
/// For a custom room's owner: a single round for two, which whoever lays a bomb and stays put loses.
void SetUpADuel(Driver& owner);
void JoinByTag(Driver& game, const std::string& tag);

/// Runs until both are some seconds into a round, and fails unless they simulate the same match alike.
void ExpectInStep(OnlineGame& a, OnlineGame& b);

}  // namespace fizzwick
