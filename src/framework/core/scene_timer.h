#pragma once

#include <limits>
#include <map>

#include "framework/core/singleton.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// Runs an action after a delay in game time. Unlike a routine of the caller's own, it goes on while the caller is
/// switched off: `SceneTimer::Instance()->Add(2, {this, &Hud::HideHint})`.
class SceneTimer : public SceneSingleton<SceneTimer> {
public:
    /// Returns the id for Stop.
    int Add(float time, Callback<> endEvent);

    /// False when that timer is not running.
    bool Stop(int timerId);
    void StopAll();

private:
    Routine Run(int id, float time, Callback<> endEvent);

    std::map<int, RoutineHandle> activeTimerDictionary_;
    int timerCounter_ = std::numeric_limits<int>::min();
};

}  // namespace fizzwick::inline Brackwen::inline Framework
