#pragma once

namespace fizzwick {

class App;

/// Registers the components of the robots' rigs and podiums.
void InstallRobots(App& app);

}  // namespace fizzwick
