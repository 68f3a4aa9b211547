#pragma once

#include <functional>
#include <optional>

#include "backend/integrations/analytics/analytics_events.h"
#include "base/lifetime.h"

namespace fizzwick {

/// What the local player has done in the running match, as the player's statistics count it. They fill it in; until
/// then each figure is 0.
struct MatchTallies {
    std::function<int()> bombsPlaced;
    std::function<int()> abilitiesUsed;
};

/// Works out how the running match went, and reports it when the player leaves early.
class AnalyticsHelper : public Owner {
public:
    AnalyticsHelper();

    /// None without a local player: in a replay, or outside a match.
    static std::optional<MatchEndData> GetMachEndData();

private:
    static void EarlyLeave();
};

}  // namespace fizzwick
