/*
 * Connects co_await to the RunningRoutine that drives a coroutine. Awaiting a Routine pushes its
 * frame onto the run, and awaiting a Wait hands the run its condition. Both then suspend back into
 * RunningRoutine::Resume, which picks what goes on.
 */
#include "engine/scene/routine.h"

#include "engine/scene/routine_scheduler.h"
#include "engine/scene/time.h"

namespace fizzwick {
namespace {

// Sixty steps of 1/60 s must count as a second, however they were rounded.
constexpr double kTimeTolerance = 1e-5;

Wait UntilTime(double (*now)(), float seconds) {
    // Seconds(1) at time 5 gets the deadline 5.99999, so a sum of steps that reaches only
    // 5.9999999 still passes.
    return {[now, deadline = now() + seconds - kTimeTolerance] { return now() >= deadline; }};
}

}  // namespace

void Routine::await_suspend(Frame caller) const {
    caller.promise().run->Enter(frame_);
}

void Routine::await_resume() const {
    // A failure inside the awaited routine surfaces here, in the one that awaits it, which may
    // catch it.
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void Routine::Discard() {
    if (frame_) std::exchange(frame_, {}).destroy();
}

void Wait::await_suspend(Routine::Frame frame) {
    frame.promise().run->WaitFor(std::move(*this));
}

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {.endOfFrame = true};
}

Wait Seconds(float seconds) {
    return UntilTime(Time::Now, seconds);
}

Wait RealSeconds(float seconds) {
    return UntilTime(Time::RealNow, seconds);
}

Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition), .mayPassAtOnce = true};
}

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && !run->Ended();
}

void RoutineHandle::Stop() {
    if (const auto run = run_.lock()) run->Stop();
}

Wait RoutineHandle::Finished() const {
    // Captures a copy, because the condition may outlive this handle.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace fizzwick
