#pragma once

namespace fizzwick {

class App;

/// Registers the components of the HUD, and of the screens that interrupt or end a match.
void InstallHud(App& app);

}  // namespace fizzwick
