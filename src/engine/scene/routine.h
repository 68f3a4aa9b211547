#pragma once

// Multi-step flows. A routine is a coroutine that a component starts and that stops with it:
//
//     Routine Toast::Run(float seconds) {
//         animator->Play("Show");
//         co_await Seconds(seconds);
//         co_await FadeOut();  // Another routine, to its end.
//     }
//
// It outlives its caller's stack, so it takes parameters by value and is never a capturing lambda.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace fizzwick {

class RunningRoutine;

/// A flow that has not begun. Hand it to Component::StartRoutine, or co_await it in another.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* run = nullptr;
        std::exception_ptr failure;
    };

    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() { Discard(); }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RunningRoutine;

    explicit Routine(Frame frame) : frame_(frame) {}
    void Discard();

    Frame frame_;
};

/// Something that a routine waits for. The functions below make them.
struct [[nodiscard]] Wait {
    bool await_ready() const { return mayPassAtOnce && condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

    std::function<bool()> condition;
    bool mayPassAtOnce = false;
    bool endOfFrame = false;
};

Wait NextFrame();

/// The end of this frame: after layout, before destruction.
Wait EndOfFrame();

/// Of game time and of real time. Both take at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

/// Asks once a frame, and does not wait at all when the condition already holds.
Wait Until(std::function<bool()> condition);

/// A started routine. Dropping the handle stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> run) : run_(std::move(run)) {}

    bool IsRunning() const;

    /// A routine that stops itself runs on to its next co_await, and no further.
    void Stop();

    /// For waiting until it has ended or was stopped.
    Wait Finished() const;

private:
    std::weak_ptr<RunningRoutine> run_;
};

}  // namespace fizzwick
