#pragma once

namespace fizzwick {

class App;

/// The season pass, the boosts and the reward at a season's end.
void InstallSeason(App& app);

}  // namespace fizzwick
