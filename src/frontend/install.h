#pragma once

namespace fizzwick {

class App;

/// Registers the components of the menus.
void InstallFrontend(App& app);

}  // namespace fizzwick
