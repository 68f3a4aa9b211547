#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace fizzwick {

class Component;

/// A started routine, with the routines that it is inside of at the moment.
class RunningRoutine {
public:
    RunningRoutine(Component& owner, Routine routine);

    /// Runs to the next wait or to the end.
    void Resume();
    void ResumeIfDue(bool endOfFrame);
    void Stop();
    bool Ended() const { return ended_; }

    void Enter(Routine::Frame frame);
    void WaitFor(Wait wait);

private:
    Component& owner_;
    Routine outermost_;
    std::vector<Routine::Frame> frames_;
    Wait wait_;
    int64_t waitingSinceFrame_ = 0;
    bool waiting_ = false;
    bool executing_ = false;
    bool ended_ = false;
};

/// Resumes the World's routines, in the order in which they were started.
class RoutineScheduler {
public:
    void Add(std::shared_ptr<RunningRoutine> routine) { routines_.push_back(std::move(routine)); }
    void ResumeDue() { Resume(false); }
    void ResumeAtEndOfFrame() { Resume(true); }

private:
    void Resume(bool endOfFrame);

    std::vector<std::shared_ptr<RunningRoutine>> routines_;
};

}  // namespace fizzwick
