#pragma once

// What the game and the driver have in common on their command lines.

#include <string>
#include <vector>

#include "app/game.h"
#include "engine/host.h"

namespace CLI {
class App;
}

namespace fizzwick {

void AddGameOptions(CLI::App& parser, HostSettings& host, GameOptions& game);

/// Parses the arguments, all but the partner edition's, which the game reads from the host. Throws CLI::ParseError.
void ParseArguments(CLI::App& parser, const std::vector<std::string>& arguments);

}  // namespace fizzwick
