#pragma once

// What a recipe file says, once read: sounds made of tracks, on which instruments made of tones play notes.
// docs/audio.md describes the written form.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace fizzwick::synth {

inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

inline float FromSemitones(float semitones) {
    return std::exp2(semitones / 12);
}

enum class Shape { Sine, Triangle, Square, Pulse, Saw, Noise };

/// Positive values that are passed through evenly, as the ear hears it, during a tone's glide.
using Sweep = std::vector<float>;

/// A regular swing of pitch (depth in semitones) or of loudness (depth from 0 to 1).
struct Wobble {
    float rate = 0;
    float depth = 0;
};

/// One oscillator with its envelope and filters. Times are in seconds.
struct Tone {
    Shape shape = Shape::Sine;
    Sweep hertz;  ///< When empty, the tone follows the note.
    Sweep ratio{1};
    std::optional<float> glide;
    Wobble vibrato;
    Wobble tremolo;
    float fmRatio = 0;
    float fmDepth = 0;

    float at = 0;
    std::optional<float> length;
    float attack = 0;
    float decay = 0;  ///< The time to fall by 60 dB towards `sustain`; 0 for no fall.
    float sustain = 0;
    float release = 0;
    float gain = 1;

    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    float resonance = 0;
    float drive = 0;

    int times = 1;
    float every = 0;
    float rise = 0;  ///< Semitones added at each repeat.
};

using Instrument = std::vector<Tone>;

struct Note {
    double start = 0;
    float length = 0;
    int pitch = 69;  ///< In semitones; 60 is middle C.
    float strength = 1;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    float gain = 1;
    std::optional<float> level;  ///< When set, the track is brought to this loudness, in dB.
    float pan = 0;
    float reverb = 0;
    float echo = 0;
};

struct Recipe {
    std::string name;
    std::vector<Track> tracks;
    int channels = 1;
    float level = 0;  ///< Of the loudest moment, in dB below full scale.
    float shift = 0;  ///< Semitones added to every pitch and filter.
    float echoSeconds = 0;
    std::optional<double> loopSeconds;
};

}  // namespace fizzwick::synth
