/*
 * Drives started routines from the frame loop. RunningRoutine keeps a stack of coroutine frames
 * and resumes the innermost until one waits, the stack is empty or a stop is noticed. The
 * scheduler asks each routine twice a frame at most, once for ordinary waits and once for the end
 * of the frame.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace fizzwick {

RunningRoutine::RunningRoutine(Component& owner, Routine routine) : owner_(owner), outermost_(std::move(routine)) {
    Enter(outermost_.frame_);
}

// A loop rather than a transfer from frame to frame, so that a stop is noticed between any two of them.
void RunningRoutine::Resume() {
    executing_ = true;
    waiting_ = false;
    while (!ended_ && !waiting_) {
        // A copy, since resuming may call Enter, which can reallocate frames_.
        const Routine::Frame frame = frames_.back();
        frame.resume();
        if (frame.done()) frames_.pop_back();
        if (frames_.empty()) ended_ = true;
    }
    executing_ = false;
    if (!ended_) return;
    owner_.Guarded([this] { outermost_.await_resume(); });
    Stop();
}

void RunningRoutine::ResumeIfDue(bool endOfFrame) {
    if (ended_ || wait_.endOfFrame != endOfFrame) return;
    // A wait lasts at least until the next frame, even if its condition holds sooner.
    if (!endOfFrame && waitingSinceFrame_ == Time::FrameCount()) return;

    bool due = true;
    // If the condition stops this routine, Stop must only set ended_, as clearing wait_ would
    // destroy the function being run.
    executing_ = true;
    if (wait_.condition && !owner_.Guarded([&] { due = wait_.condition(); })) ended_ = true;
    executing_ = false;

    if (ended_) {
        Stop();
    } else if (due) {
        Resume();
    }
}

void RunningRoutine::Stop() {
    ended_ = true;
    // A frame cannot be destroyed while it runs; Resume or ResumeIfDue calls Stop again
    // afterwards.
    if (executing_) return;
    wait_ = {};
    outermost_.Discard();  // The inner frames are its locals.
}

void RunningRoutine::Enter(Routine::Frame frame) {
    frame.promise().run = this;
    frames_.push_back(frame);
}

void RunningRoutine::WaitFor(Wait wait) {
    wait_ = std::move(wait);
    waiting_ = true;
    waitingSinceFrame_ = Time::FrameCount();
}

void RoutineScheduler::Resume(bool endOfFrame) {
    // By index: routines start others.
    for (size_t i = 0, count = routines_.size(); i < count; ++i) routines_[i]->ResumeIfDue(endOfFrame);
    std::erase_if(routines_, [](const auto& routine) { return routine->Ended(); });
}

}  // namespace fizzwick
