#pragma once

#include <optional>

#include "backend/integrations/analytics/analytics_events.h"
#include "base/lifetime.h"

namespace fizzwick {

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
