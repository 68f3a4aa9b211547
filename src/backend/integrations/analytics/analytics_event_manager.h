#pragma once

#include "backend/integrations/analytics/analytics_events.h"  // IWYU pragma: export
#include "backend/integrations/analytics/analytics_helper.h"  // IWYU pragma: export
#include "framework/core/singleton.h"

namespace fizzwick {

/// Posts events, and waits for no answer: `AnalyticsEventManager::Instance()->SendEvent(LevelUpEvent(7))`.
class AnalyticsEventManager : public SceneSingleton<AnalyticsEventManager> {
public:
    void SendEvent(const IAnalyticsEvent& event) const { event.Execute(); }

private:
    void OnStart() override { SendEvent(ApplicationStartEvent()); }

    void OnQuit() override {
        SendEvent(ApplicationQuitEvent());
        SceneSingleton::OnQuit();
    }

    AnalyticsHelper helper_;
};

}  // namespace fizzwick
