#pragma once

// Steps that the tests of the network tools share.

#include "drive/online_games.h"
#include "multiplayer/online_steps.h"

namespace fizzwick {

/// A development build with a new account, in the main menu, as OnlineGames::AddPlayer has it.
OnlineGame& AddDeveloper(OnlineGames& games);

/// Opens the network tools beside the main menu.
void OpenNetworkTools(Driver& game);

}  // namespace fizzwick
