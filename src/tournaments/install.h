#pragma once

namespace fizzwick {

class App;

/// Registers the components of tournaments.
void InstallTournaments(App& app);

}  // namespace fizzwick
