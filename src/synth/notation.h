#pragma once

// Written music: note names, chord names, and rows of steps.

#include <optional>
#include <string>
#include <vector>

#include "synth/line.h"
#include "synth/recipe.h"

namespace fizzwick::synth {

struct Chord {
    int root = 0;                ///< 0 is C.
    std::vector<int> intervals;  ///< Third, fifth and perhaps seventh, in semitones above the root.
};

/// One written step, and where it lies.
struct Step {
    std::string text;
    double start = 0;
    double length = 0;
    const Line* line = nullptr;
    std::optional<Chord> chord;
};

/// "C4", "F#5", "Bb2".
int ParsePitch(const std::string& text, const Line& line);

/// "C", "Am", "G7", "Fmaj7", "Dm7", "Esus4", "Bdim".
Chord ParseChord(const std::string& text, const Line& line);

/// The notes that the steps play. Those taken from a chord start in the octave from `lowest` upwards.
std::vector<Note> ToNotes(const std::vector<Step>& steps, int lowest);

}  // namespace fizzwick::synth
