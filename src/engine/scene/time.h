#pragma once

#include <cstdint>

namespace fizzwick {

/// The current App's time in seconds, as of the start of this frame. Game time follows the scale; real time does not.
/// For the date, ask the Host.
class Time {
public:
    static constexpr float kFixedDelta = 0.02f;

    /// Game time never steps further than this, so that a stall does not fling things across the screen.
    static constexpr float kMaxDelta = 1.0f / 3;

    static float Delta();
    static double Now();
    static float RealDelta();
    static double RealNow();

    /// 1 in the first frame.
    static int64_t FrameCount();

    /// Takes effect from the next frame. Never below 0.
    static void SetScale(float scale);
    static float Scale();

private:
    friend class App;

    void BeginFrame(float realSeconds);
    bool TakeFixedStep();

    float scale_ = 1;
    float delta_ = 0;
    float realDelta_ = 0;
    double now_ = 0;
    double realNow_ = 0;
    double fixedNow_ = 0;
    int64_t frameCount_ = 0;
};

}  // namespace fizzwick
