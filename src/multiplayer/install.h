#pragma once

namespace fizzwick {

class App;

/// Registers the components of rooms, the lobby, custom matches, chat and the party.
void InstallMultiplayer(App& app);

}  // namespace fizzwick
