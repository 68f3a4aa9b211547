/*
 * Each timer is a routine that waits, runs its action and then removes its own entry; the stored
 * handles let Stop and StopAll end it earlier.
 */
#include "framework/core/scene_timer.h"

namespace fizzwick::inline Brackwen::inline Framework {

int SceneTimer::Add(float time, Callback<> endEvent) {
    const int id = ++timerCounter_;
    activeTimerDictionary_[id] = StartRoutine(Run(id, time, std::move(endEvent)));
    return id;
}

bool SceneTimer::Stop(int timerId) {
    auto timer = activeTimerDictionary_.extract(timerId);
    if (timer) timer.mapped().Stop();
    return !timer.empty();
}

void SceneTimer::StopAll() {
    activeTimerDictionary_.clear();
    StopAllRoutines();
}

Routine SceneTimer::Run(int id, float time, Callback<> endEvent) {
    co_await Seconds(time);
    // The entry stays in the map while the action runs, and goes only afterwards.
    Guarded(endEvent);
    Stop(id);
}

}  // namespace fizzwick::inline Brackwen::inline Framework
