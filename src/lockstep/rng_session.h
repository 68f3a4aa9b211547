#pragma once

#include <cstdint>

namespace fizzwick::lockstep {

/// A generator that is plain data, so that a frame can hold it. It scrambles a counter (SplitMix64): every state is a
/// good one, also all zero and whatever a snapshot holds.
class RNGSession {
public:
    constexpr RNGSession() = default;
    constexpr explicit RNGSession(int32_t seed) : state_(static_cast<uint32_t>(seed)) {}

    /// From `min` up to, but not including, `max`. An empty range gives `min`. Always takes exactly one step.
    constexpr int Next(int min, int max) {
        const uint64_t fraction = Step() >> 32;
        if (max <= min) return min;
        const auto range = static_cast<uint64_t>(int64_t{max} - min);
        return static_cast<int>(min + static_cast<int64_t>((fraction * range) >> 32));
    }

    friend constexpr bool operator==(RNGSession, RNGSession) = default;

    void Describe(auto& field) { field("State", state_); }

private:
    constexpr uint64_t Step() {
        uint64_t value = state_ += 0x9e3779b97f4a7c15;
        value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
        value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
        return value ^ (value >> 31);
    }

    uint64_t state_ = 0;
};

}  // namespace fizzwick::lockstep
