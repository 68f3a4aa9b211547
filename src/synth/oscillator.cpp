/*
 * Synthesises a note by running each tone of an instrument through an oscillator, filters and an
 * envelope, and summing the results. RenderNote makes one Oscillator per repeat of a tone; its
 * Render works block by block, calling Swing, the filters and Amplify in that order on the same
 * samples. Phases, filter states and the last envelope value carry over, so blocks must be made in
 * sequence. Oscillator and Filter hold references into the Tone, which must outlive them.
 */
#include "synth/oscillator.h"

#include <algorithm>
#include <numbers>
#include <random>

#include "engine/audio/wave.h"

namespace fizzwick::synth {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSampleSeconds = 1.0f / kSampleRate;
constexpr float kHighestHertz = 0.45f * kSampleRate;

/// Pitch, envelope and filters are worked out once for this many samples.
constexpr std::size_t kBlock = 16;

// Moves by equal ratios between neighbours: 400>1600 at half way gives 400 * 4^0.5 = 800. The
// sweep must hold at least one value; from progress 1 on it stays on the last.
float SweepAt(const Sweep& sweep, float progress) {
    const float place = std::min(progress, 1.0f) * static_cast<float>(sweep.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    if (index + 1 >= sweep.size()) return sweep.back();
    return sweep[index] * std::pow(sweep[index + 1] / sweep[index], place - static_cast<float>(index));
}

float Wrap(float phase) {
    return phase - std::floor(phase);
}

/// A saw whose jump is rounded over two samples; a sharp one would fold false pitches into the audible range.
float Saw(float phase, float step) {
    // `step` is the phase moved per sample. Within one step of the jump the squares bend both ends
    // towards 0: at phase 0 the sum is -1 + 1.
    const float after = std::max(1 - phase / step, 0.0f);
    const float before = std::max(1 - (1 - phase) / step, 0.0f);
    return 2 * phase - 1 + after * after - before * before;
}

/// A two-pole filter that stays stable while its cutoff moves.
class Filter {
public:
    enum class Pass { Low, High, Band };

    Filter(Pass pass, const Sweep& cutoff, float resonance) : pass_(pass), cutoff_(cutoff), damping_(1 / resonance) {}

    void Apply(float* block, float progress, float transpose) {
        if (cutoff_.empty()) return;
        const float hertz = std::min(SweepAt(cutoff_, progress) * transpose, kHighestHertz);
        // The tangent runs to infinity at half the sample rate, so the cutoff is capped at 0.45 of
        // it.
        const float g = std::tan(kTurn / 2 * hertz * kSampleSeconds);
        const float scale = 1 / (1 + g * (g + damping_));
        for (std::size_t i = 0; i < kBlock; ++i) {
            // Solved from the input and both stored states at once, without a sample of delay in
            // the loop.
            const float high = (block[i] - (g + damping_) * band_ - low_) * scale;
            const float band = band_ + g * high;
            const float low = low_ + g * band;
            band_ = band + g * high;
            low_ = low + g * band;
            block[i] = pass_ == Pass::Low ? low : pass_ == Pass::High ? high : band;
        }
    }

private:
    Pass pass_;
    const Sweep& cutoff_;
    float damping_;
    float band_ = 0;
    float low_ = 0;
};

class Oscillator {
public:
    // Without a length, a tone with a decay and no sustain rings for attack plus decay, however
    // short the note is; others last as long as the note.
    Oscillator(const Tone& tone, const Note& note, float transpose, std::uint32_t seed)
        : tone_(tone),
          noteHertz_(440 * FromSemitones(static_cast<float>(note.pitch - 69))),
          transpose_(transpose),
          held_(tone.length.value_or(tone.decay > 0 && tone.sustain == 0 ? tone.attack + tone.decay : note.length)),
          noise_(seed) {}

    Samples Render() {
        Filter filters[] = {{Filter::Pass::Low, tone_.lowpass, tone_.resonance},
                            {Filter::Pass::High, tone_.highpass, tone_.resonance},
                            {Filter::Pass::Band, tone_.bandpass, tone_.resonance}};
        const float glide = std::max(tone_.glide.value_or(held_), kSampleSeconds);
        // Rounds up to whole blocks with at least one sample to spare: 1600 samples give 101
        // blocks.
        Samples samples((ToSamples(held_ + tone_.release) / kBlock + 1) * kBlock);
        for (std::size_t first = 0; first < samples.size(); first += kBlock) {
            float* block = &samples[first];
            const float time = static_cast<float>(first) * kSampleSeconds;
            Swing(block, time, time / glide);
            for (Filter& filter : filters) filter.Apply(block, time / glide, transpose_);
            Amplify(block, Envelope(time + kBlock * kSampleSeconds));
        }
        return samples;
    }

private:
    void Swing(float* block, float time, float progress) {
        const float hertz = tone_.hertz.empty() ? noteHertz_ : SweepAt(tone_.hertz, progress);
        const float vibrato = FromSemitones(tone_.vibrato.depth * std::sin(kTurn * tone_.vibrato.rate * time));
        const float step = hertz * SweepAt(tone_.ratio, progress) * transpose_ * vibrato * kSampleSeconds;
        // So high a pitch would fold back into false ones, so the block keeps the zeros it was
        // made with.
        if (step > kHighestHertz * kSampleSeconds) return;
        // Like a struck bar, the tone grows purer as it fades.
        const float bend = tone_.fmDepth * envelope_ / kTurn;
        for (std::size_t i = 0; i < kBlock; ++i) {
            block[i] = Sample(bend > 0 ? Wrap(phase_ + bend * std::sin(kTurn * fmPhase_)) : phase_, step);
            phase_ = Wrap(phase_ + step);
            fmPhase_ = Wrap(fmPhase_ + step * tone_.fmRatio);
        }
    }

    float Sample(float phase, float step) {
        switch (tone_.shape) {
            case Shape::Sine: return std::sin(kTurn * phase);
            case Shape::Triangle: return 1 - 4 * std::abs(Wrap(phase + 0.25f) - 0.5f);
            // Two saws half a turn apart cancel their slopes and leave a level of -1, then 1.
            case Shape::Square: return Saw(phase, step) - Saw(Wrap(phase + 0.5f), step);
            // Gives -0.5 for three quarters of a turn and 1.5 for the rest, which average 0.
            case Shape::Pulse: return Saw(phase, step) - Saw(Wrap(phase + 0.25f), step);
            case Shape::Saw: return Saw(phase, step);
            case Shape::Noise: return 2 * static_cast<float>(noise_()) / static_cast<float>(noise_.max()) - 1;
        }
        return 0;
    }

    float Envelope(float time) const {
        // After `decay` seconds the factor is 0.001. With sustain 0.5 and half the decay gone,
        // `fall` is 0.032 and the level 0.516.
        const float fall = tone_.decay > 0 ? FromDecibels(-60 * std::max(time - tone_.attack, 0.0f) / tone_.decay) : 1;
        const float rise = std::min(time / std::max(tone_.attack, kSampleSeconds), 1.0f);
        // Stays 1 until `held_`; squared below, it is a quarter half way through the release.
        const float fade = std::clamp(1 - (time - held_) / std::max(tone_.release, kSampleSeconds), 0.0f, 1.0f);
        const float tremolo = 1 - tone_.tremolo.depth * (0.5f - 0.5f * std::cos(kTurn * tone_.tremolo.rate * time));
        return rise * std::lerp(tone_.sustain, 1.0f, fall) * fade * fade * tremolo;
    }

    /// Drive comes after the envelope, so that it roughens the loud start and leaves the tail clean.
    void Amplify(float* block, float nextEnvelope) {
        for (std::size_t i = 0; i < kBlock; ++i) {
            // Ramping between the two values avoids a step in gain at block borders.
            block[i] *= envelope_ + (nextEnvelope - envelope_) * static_cast<float>(i) / kBlock;
            if (tone_.drive > 0) block[i] = std::tanh(block[i] * tone_.drive);
        }
        envelope_ = nextEnvelope;
    }

    const Tone& tone_;
    float noteHertz_;
    float transpose_;
    float held_;
    std::minstd_rand noise_;
    float phase_ = 0;
    float fmPhase_ = 0;
    float envelope_ = 0;
};

}  // namespace

std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

void MixInto(Samples& whole, const Samples& part, std::size_t offset, float gain) {
    whole.resize(std::max(whole.size(), offset + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) whole[offset + i] += part[i] * gain;
}

Samples RenderNote(const Instrument& instrument, const Note& note, float shift, std::uint32_t seed) {
    Samples samples;
    std::mt19937 seeds(seed);
    for (const Tone& tone : instrument) {
        for (int i = 0; i < tone.times; ++i) {
            const auto repeat = static_cast<float>(i);
            const float transpose = FromSemitones(shift + tone.rise * repeat);
            // Each repeat draws its own seed, even for shapes without noise, so a tone added in
            // front changes the noise of those behind it.
            Oscillator oscillator(tone, note, transpose, static_cast<std::uint32_t>(seeds()));
            MixInto(samples, oscillator.Render(), ToSamples(tone.at + tone.every * repeat), tone.gain);
        }
    }
    return samples;
}

}  // namespace fizzwick::synth
