/*
 * Keeps pending timers by id and compares them with the Host's clock at each OnUpdate. Expiry
 * takes two steps: NoteExpired marks a timer and queues RunExpired, which the Updater calls in its
 * next frame. Until its action starts, a marked timer can still be stopped.
 */
#include "framework/core/timer.h"

#include "engine/host.h"
#include "engine/scene.h"
#include "framework/core/updater.h"

namespace fizzwick::inline Brackwen::inline Framework {

int Timer::Add(float time, Callback<> endEvent) {
    if (time == 0 || Time::Scale() == 0) {
        endEvent();
        return -1;
    }
    if (!polling_.Active()) polling_ = Updater::Instance()->OnUpdate.Subscribe(this, &Timer::NoteExpired);
    // At a time scale of 2, a time of 10 ends after 5 seconds on the clock.
    const Duration end = Host::Current().GetClock().Elapsed() + FromSeconds(time / Time::Scale());
    endTimer_[nextTimerId_] = {end, std::move(endEvent)};
    return nextTimerId_++;
}

void Timer::NoteExpired() {
    const Duration now = Host::Current().GetClock().Elapsed();
    for (auto& [id, pending] : endTimer_) {
        // The exchange sets the mark and tells whether it was set before, so a timer queues
        // RunExpired only once.
        if (pending.end > now || std::exchange(pending.expired, true)) continue;
        Updater::Instance()->ExecuteNextFrame({this, &Timer::RunExpired});
    }
}

// One at a time, as an action may add and stop timers.
void Timer::RunExpired() {
    const auto isExpired = [](const auto& entry) { return entry.second.expired; };
    // The search starts afresh after each action, as a kept iterator might have been erased. The
    // first call drains all marked timers, and later ones may find none.
    for (auto timer = std::ranges::find_if(endTimer_, isExpired); timer != endTimer_.end();
         timer = std::ranges::find_if(endTimer_, isExpired)) {
        // The entry leaves the map before its action runs, so the action cannot stop its own
        // timer.
        endTimer_.extract(timer).mapped().action();
    }
}

}  // namespace fizzwick::inline Brackwen::inline Framework
