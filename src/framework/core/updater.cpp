/*
 * Runs the queued actions, newest first, and then raises OnUpdate.
 */
#include "framework/core/updater.h"

#include "base/log.h"

namespace fizzwick::inline Brackwen::inline Framework {

void Updater::Update() {
    // The queue is emptied before anything runs, so an action queued by one of these waits for the
    // next frame.
    const std::vector<Callback<>> due = std::exchange(nextFrameList_, {});
    for (auto action = due.rbegin(); action != due.rend(); ++action) {
        if (action->IsEmpty()) LogWarning("Timer Callback Method is null");
        Guarded(*action);
    }
    OnUpdate.Raise();
}

}  // namespace fizzwick::inline Brackwen::inline Framework
