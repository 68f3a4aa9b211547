/*
 * Adds reverb and echo to a mono sound and returns just the added part, as two channels long
 * enough for the tail. Both effects are feedback loops built from the same damped delay: each
 * sample, they read what the delays give back, weaken it and write it in again. The order within a
 * sample is fixed, because a delay reads and writes one slot.
 */
#include "synth/room.h"

namespace fizzwick::synth {
namespace {

constexpr float kReverbSeconds = 1.3f;
constexpr float kEchoFeedback = 0.4f;
constexpr int kEchoCount = 8;

/// Keeps dying signals away from the smallest floats, on which processors are many times slower.
constexpr float kFloor = 1e-12f;

/// A delay that loses some treble on every pass.
class Wall {
public:
    // The delay must be at least one sample, since reading and writing index the buffer without a
    // check.
    explicit Wall(std::size_t delay) : line_(delay) {}

    float Out() const { return line_[at_]; }
    float Length() const { return static_cast<float>(line_.size()); }

    // Overwrites the slot that Out reads, then steps on, so Out must come first in each sample.
    void In(float sample) {
        dull_ += 0.6f * (sample + kFloor - dull_);
        line_[at_] = dull_;
        if (++at_ == line_.size()) at_ = 0;
    }

private:
    Samples line_;
    std::size_t at_ = 0;
    float dull_ = 0;
};

// An empty sound gets no tail either, so the loops of both effects then do nothing.
Stereo WithTail(const Samples& dry, double seconds) {
    const Samples silence(dry.empty() ? 0 : dry.size() + ToSamples(seconds));
    return {silence, silence};
}

/// Spreads each wall's sound over all the walls, keeping the energy.
void Scatter(std::array<float, 8>& sound) {
    // Pairs walls 1, 2 and 4 apart. The factor is the square root of one half: 1 and 0 become
    // 0.707 and 0.707, whose squares still sum to 1. Without it the feedback would grow.
    for (std::size_t half = 1; half < sound.size(); half *= 2) {
        for (std::size_t i = 0; i < sound.size(); ++i) {
            if (i & half) continue;
            const float sum = sound[i] + sound[i + half];
            sound[i + half] = (sound[i] - sound[i + half]) * 0.70710678f;
            sound[i] = sum * 0.70710678f;
        }
    }
}

}  // namespace

Stereo Reverb(const Samples& dry) {
    // Prime lengths, so that no two walls ring together.
    std::array walls{Wall(613), Wall(797), Wall(1021), Wall(1259), Wall(1493), Wall(1777), Wall(2099), Wall(2437)};
    std::array<float, 8> losses{};
    for (std::size_t w = 0; w < walls.size(); ++w) {
        // A longer wall is passed less often, so it loses more each time: one a tenth of the
        // reverb time long loses 6 dB a pass.
        losses[w] = FromDecibels(-60 * walls[w].Length() / static_cast<float>(ToSamples(kReverbSeconds)));
    }

    Stereo wet = WithTail(dry, kReverbSeconds);
    for (std::size_t i = 0; i < wet[0].size(); ++i) {
        std::array<float, 8> sound{};
        for (std::size_t w = 0; w < walls.size(); ++w) {
            sound[w] = walls[w].Out() * losses[w];
            wet[w % 2][i] += sound[w];
        }
        Scatter(sound);
        const float in = i < dry.size() ? dry[i] * 0.3f : 0;
        for (std::size_t w = 0; w < walls.size(); ++w) walls[w].In(sound[w] + (w % 3 == 0 ? -in : in));
    }
    return wet;
}

Stereo Echo(const Samples& dry, float seconds) {
    Wall left(ToSamples(seconds));
    Wall right = left;
    Stereo wet = WithTail(dry, seconds * kEchoCount);
    for (std::size_t i = 0; i < wet[0].size(); ++i) {
        // Both sides are read before either is written. A click comes back left after one delay,
        // right after two at 0.4, then left after three at 0.16, before dulling.
        wet[0][i] = left.Out();
        wet[1][i] = right.Out();
        left.In((i < dry.size() ? dry[i] : 0) + wet[1][i] * kEchoFeedback);
        right.In(wet[0][i] * kEchoFeedback);
    }
    return wet;
}

}  // namespace fizzwick::synth
