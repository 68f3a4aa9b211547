#pragma once

#include <string_view>

namespace fizzwick {

namespace server {
class Backend;
}

/// Gives an account what a long-time player has: a registered name, a high level, upgraded abilities, a season well
/// under way, a rank, money, robots and colours, boxes to open, quests half done, friends and a friend request. It goes
/// by the server's own rules where they exist, so that the account holds nothing that playing could not have brought.
/// The ticket is that of the player's session, for the requests that only the player may make.
void MakeVeteran(server::Backend& backend, std::string_view playerId, std::string_view ticket);

/// The level that MakeVeteran brings an account to.
constexpr int kVeteranLevel = 24;

}  // namespace fizzwick
