#include "backend/integrations/analytics/analytics_helper.h"

#include "backend/integrations/analytics/analytics_event_manager.h"
#include "framework/core/events.h"

namespace fizzwick {

AnalyticsHelper::AnalyticsHelper() {
    Events::Instance()->OnEarlyLeave.Subscribe(this, &AnalyticsHelper::EarlyLeave);
}

std::optional<MatchEndData> AnalyticsHelper::GetMachEndData() {
    // TODO(match): the first local player's figures in the running session's frame.
    return std::nullopt;
}

void AnalyticsHelper::EarlyLeave() {
    // TODO(match): nothing for a spectator.
    if (const auto data = GetMachEndData()) AnalyticsEventManager::Instance()->SendEvent(MatchQuitEvent(*data));
}

}  // namespace fizzwick
