#pragma once

namespace fizzwick {

class App;

/// Rank tiers, ranked mode and the leaderboards.
void InstallRanking(App& app);

}  // namespace fizzwick
