#pragma once

namespace fizzwick {

class App;

/// Registers the components of the locker room and the customizing screen.
void InstallCustomizing(App& app);

}  // namespace fizzwick
