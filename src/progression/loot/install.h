#pragma once

namespace fizzwick {

class App;

/// Registers the components of the loot box.
void InstallLoot(App& app);

}  // namespace fizzwick
