/*
 * Turns a recipe into 16-bit samples: tracks are rendered, panned and summed into two sides,
 * reverb and echo are added, the end is folded or trimmed, and one gain is applied to the whole.
 * RenderTrack calls RenderNote once per distinct pitch and length, and MixTracks gathers what goes
 * to the effects. Level is measured only after folding or trimming, because both change the
 * samples that Loudness and Peak look at.
 */
#include "synth/mixdown.h"

#include <algorithm>
#include <map>
#include <numbers>
#include <numeric>

#include "synth/room.h"

namespace fizzwick::synth {
namespace {

constexpr float kCeiling = 0.85f;
constexpr float kInaudible = 0.002f;
constexpr double kMomentSeconds = 0.1;
constexpr double kLastFadeSeconds = 0.01;

/// The mean level of the loudest moment.
float Loudness(const Samples& samples) {
    const std::size_t moment = ToSamples(kMomentSeconds);
    double energy = 0;
    double most = 0;
    // `energy` is the sum of squares over the last `moment` samples: each step adds the newest and
    // drops the one that falls out. A shorter sound is still divided by the full moment, so it
    // measures quieter.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= moment) energy -= samples[i - moment] * samples[i - moment];
        most = std::max(most, energy);
    }
    // The lower limit lets callers divide by the loudness of silence.
    return std::max(static_cast<float>(std::sqrt(most / static_cast<double>(moment))), 1e-6f);
}

float Peak(const Stereo& mix) {
    float peak = 1e-6f;
    for (const Samples& side : mix) {
        for (const float sample : side) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

/// Songs repeat a few notes many times, so each is rendered once.
Samples RenderTrack(const Track& track, float shift, std::uint32_t seed) {
    std::map<std::pair<int, long>, Samples> rendered;
    Samples samples;
    for (const Note& note : track.notes) {
        // Lengths that round to the same millisecond share a rendering. Start and strength stay
        // out of the key because they matter only when mixing.
        Samples& sound = rendered[{note.pitch, std::lround(note.length * 1000)}];
        if (sound.empty()) sound = RenderNote(track.instrument, note, shift, seed);
        MixInto(samples, sound, ToSamples(note.start), note.strength);
    }
    return samples;
}

Stereo MixTracks(const Recipe& recipe) {
    // From the name, so that a sound made like another has noise of its own.
    auto seed = std::accumulate(recipe.name.begin(), recipe.name.end(), 0u,
                                [](unsigned sum, unsigned char c) { return sum * 31 + c; });
    Stereo mix;
    Samples toReverb;
    Samples toEcho;
    for (const Track& track : recipe.tracks) {
        const Samples samples = RenderTrack(track, recipe.shift, seed++);
        const float gain = track.level ? FromDecibels(*track.level) / Loudness(samples) : track.gain;
        // Pan -1 gives angle 0, all left; pan 0 gives 0.707 on both sides, so the power stays
        // even.
        const float angle = (track.pan + 1) * std::numbers::pi_v<float> / 4;
        MixInto(mix[0], samples, 0, gain * std::cos(angle));
        MixInto(mix[1], samples, 0, gain * std::sin(angle));
        if (track.reverb > 0) MixInto(toReverb, samples, 0, gain * track.reverb);
        if (track.echo > 0) MixInto(toEcho, samples, 0, gain * track.echo);
    }
    const Stereo reverb = Reverb(toReverb);
    const Stereo echo = Echo(toEcho, recipe.echoSeconds);
    for (std::size_t side = 0; side < mix.size(); ++side) {
        MixInto(mix[side], reverb[side], 0, 1);
        MixInto(mix[side], echo[side], 0, 1);
    }
    return mix;
}

void FoldIntoLoop(Samples& samples, std::size_t length) {
    // In a loop of 1000 samples, index 2300 is added to 300. `length` must not be 0.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void CutSilentEnd(Stereo& mix) {
    const float floor = Peak(mix) * kInaudible;
    std::size_t length = mix[0].size();
    while (length > 1 && std::abs(mix[0][length - 1]) < floor && std::abs(mix[1][length - 1]) < floor) --length;
    const std::size_t fade = std::min(ToSamples(kLastFadeSeconds), length);
    for (Samples& side : mix) {
        side.resize(length);
        for (std::size_t i = 0; i < fade; ++i) side[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

Wave Quantise(const Stereo& mix, int channels, float gain) {
    Wave wave{channels, {}};
    wave.samples.reserve(mix[0].size() * channels);
    for (std::size_t i = 0; i < mix[0].size(); ++i) {
        for (int side = 0; side < channels; ++side) {
            // MixDown holds the peaks to 0.85, so values stay within about 27852 and fit 16 bits.
            wave.samples.push_back(static_cast<std::int16_t>(std::lrint(mix[side][i] * gain * 32767)));
        }
    }
    return wave;
}

}  // namespace

Wave MixDown(const Recipe& recipe) {
    Stereo mix = MixTracks(recipe);
    if (recipe.loopSeconds) {
        for (Samples& side : mix) FoldIntoLoop(side, ToSamples(*recipe.loopSeconds));
    } else {
        CutSilentEnd(mix);
    }
    // At level -15 the target is 0.178; a loudness of 0.05 then asks for a gain of 3.56, but a
    // peak of 0.5 allows only 1.7.
    const float wanted = FromDecibels(recipe.level) / std::max(Loudness(mix[0]), Loudness(mix[1]));
    return Quantise(mix, recipe.channels, std::min(wanted, kCeiling / Peak(mix)));
}

}  // namespace fizzwick::synth
