#pragma once

#include <string_view>

#include "framework/core/singleton.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// The framework's hook for gameplay figures. The game leaves it empty and reports through AnalyticsEventManager.
class Analytics : public Singleton<Analytics> {
public:
    void GameplayEvent(std::string_view /*key*/, int /*value*/) {}
};

}  // namespace fizzwick::inline Brackwen::inline Framework
