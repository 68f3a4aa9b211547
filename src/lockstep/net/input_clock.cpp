#include "lockstep/net/input_clock.h"

#include <algorithm>
#include <array>

namespace fizzwick::lockstep {
namespace {

using std::chrono::milliseconds;

constexpr size_t kSampleCount = 64;
/// An error below this is made up for by running up to a twentieth faster or slower, which nobody sees.
constexpr Duration kJumpThreshold = milliseconds(150);
constexpr int kSlewDivisor = 20;
constexpr Duration kLongestFrame = milliseconds(100);

}  // namespace

void InputClock::Advance(Duration elapsed) {
    local_ += elapsed;
    frameTime_ = std::min(elapsed, kLongestFrame);
    if (samples_.empty()) return;
    const Duration error = WantedOffset() - offset_;
    const Duration step = elapsed / kSlewDivisor;
    offset_ += std::chrono::abs(error) > kJumpThreshold ? error : std::clamp(error, -step, step);
}

uint16_t InputClock::Stamp() const {
    return static_cast<uint16_t>(local_ / milliseconds(1));
}

void InputClock::AddEcho(uint16_t stamp, Duration arrival) {
    if (!samples_.empty() && stamp == lastEcho_) return;
    lastEcho_ = stamp;
    const Duration sent = local_ - milliseconds(static_cast<uint16_t>(Stamp() - stamp));
    // An input may have to wait a whole frame before it is polled.
    samples_.push_back(arrival - sent + frameTime_);
    if (samples_.size() == 1) offset_ = samples_.front();
    if (samples_.size() > kSampleCount) samples_.pop_front();
}

std::optional<Duration> InputClock::Arrival() const {
    return samples_.empty() ? std::nullopt : std::optional(local_ + offset_);
}

/// What seven messages in eight managed: enough for jitter, without following a single spike.
Duration InputClock::WantedOffset() const {
    std::array<Duration, kSampleCount> sorted;
    const auto end = std::ranges::copy(samples_, sorted.begin()).out;
    const auto wanted = sorted.begin() + static_cast<int>(samples_.size() * 7 / 8);
    std::nth_element(sorted.begin(), wanted, end);
    return *wanted;
}

}  // namespace fizzwick::lockstep
