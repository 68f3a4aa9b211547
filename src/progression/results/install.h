#pragma once

namespace fizzwick {

class App;

/// Registers the components of what a match leads to: the ladder, the rewards, the statistics and the quests.
void InstallResults(App& app);

}  // namespace fizzwick
