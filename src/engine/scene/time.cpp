/*
 * Keeps one clock per App and advances it once a frame in BeginFrame; fixed steps then follow the
 * game time that call has reached.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/scene/app.h"

namespace fizzwick {

float Time::Delta() {
    return AppState<Time>().delta_;
}

double Time::Now() {
    return AppState<Time>().now_;
}

float Time::RealDelta() {
    return AppState<Time>().realDelta_;
}

double Time::RealNow() {
    return AppState<Time>().realNow_;
}

int64_t Time::FrameCount() {
    return AppState<Time>().frameCount_;
}

void Time::SetScale(float scale) {
    AppState<Time>().scale_ = std::max(0.0f, scale);
}

float Time::Scale() {
    return AppState<Time>().scale_;
}

void Time::BeginFrame(float realSeconds) {
    ++frameCount_;
    realDelta_ = realSeconds;
    // The limit applies before the scale: a stall of 1 s at scale 0.5 adds about 0.167 s.
    delta_ = std::min(realSeconds, kMaxDelta) * scale_;
    realNow_ += realDelta_;
    now_ += delta_;
}

// Takes one step at most, so it is called until it returns false. A first frame of 0.05 s gives
// two steps, and the remaining 0.01 s counts towards the next frame.
bool Time::TakeFixedStep() {
    if (fixedNow_ + kFixedDelta > now_) return false;
    fixedNow_ += kFixedDelta;
    return true;
}

}  // namespace fizzwick
