#pragma once

namespace fizzwick {

class App;

/// Registers the components of the ability tree and the loadout.
void InstallAbilities(App& app);

}  // namespace fizzwick
