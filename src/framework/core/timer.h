#pragma once

#include <map>

#include "base/clock.h"
#include "framework/core/singleton.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// A timer on the wall clock, which a later change of the time scale does not touch. Its actions run through the
/// Updater's next-frame queue. It looks at the Host's clock once a frame, so it needs no thread and tests can drive it.
class Timer : public Singleton<Timer> {
public:
    /// `time` is in game seconds at the present time scale. With no time to wait, or while time stands still, the
    /// action runs at once and the id is -1.
    int Add(float time, Callback<> endEvent);

    bool Stop(int timerID) { return endTimer_.erase(timerID) > 0; }
    void StopAll() { endTimer_.clear(); }

private:
    struct Pending {
        Duration end;
        Callback<> action;
        bool expired = false;
    };

    void NoteExpired();
    void RunExpired();

    std::map<int, Pending> endTimer_;
    int nextTimerId_ = 0;
    Subscription polling_;
};

}  // namespace fizzwick::inline Brackwen::inline Framework
