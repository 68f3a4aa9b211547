/*
 * Turns written steps into timed notes with pitches as semitone numbers, where C4 is 60. ToNotes
 * walks the steps in order and hands their text to Pitches, which reads absolute notes with
 * ParsePitch and builds chord tones from the chord held by the step. Wrong text is reported
 * through the Line that came with it, so a step's line pointer must stay valid during the call.
 */
#include "synth/notation.h"

#include <map>
#include <sstream>
#include <string_view>

namespace fizzwick::synth {
namespace {

constexpr float kSoft = 0.45f;

/// Takes a letter, with its sharp or flat, off the front of `text`.
std::optional<int> TakePitchClass(std::string_view& text) {
    // The position in the string is the semitone: C 0, E 4, F 5, B 11. An empty text would be
    // found at 0, so emptiness is tested too.
    const std::size_t letter = std::string_view("C D EF G A B").find(text.substr(0, 1));
    if (text.empty() || letter == std::string_view::npos) return std::nullopt;
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

int AtOrAbove(int lowest, int pitchClass) {
    // With `lowest` 55 and pitch class 0 this is 55 + 17 % 12 = 60. Adding 24 keeps the left side
    // of % positive even for Cb, which is -1.
    return lowest + (pitchClass - lowest % 12 + 24) % 12;
}

const Chord& ChordOf(const Step& step) {
    if (!step.chord) step.line->Fail("'" + step.text + "' needs the part to have chords");
    return *step.chord;
}

/// Every tone within one octave, so that one chord moves to the next by small steps.
std::vector<int> WholeChord(const Chord& chord, int lowest) {
    // C major from 55 becomes 60, 64 and 55: the fifth lands below the root.
    std::vector<int> pitches{AtOrAbove(lowest, chord.root)};
    for (const int interval : chord.intervals) pitches.push_back(AtOrAbove(lowest, chord.root + interval));
    return pitches;
}

int ChordTone(const std::string& degree, const Step& step, int lowest) {
    const Chord& chord = ChordOf(step);
    const int third = chord.intervals[0];
    const int fifth = chord.intervals[1];
    // A chord without a seventh answers `7` with the octave.
    const int seventh = chord.intervals.size() > 2 ? chord.intervals[2] : 12;
    const std::map<std::string, int> tones{{"1", 0},  {"3", third},       {"5", fifth},       {"7", seventh},
                                           {"8", 12}, {"10", 12 + third}, {"12", 12 + fifth}, {"15", 24}};
    if (!tones.contains(degree)) step.line->Fail("a chord has no tone " + degree);
    // Only the root is kept within the octave: `10` of Am from 48 is 57 + 15 = 72.
    return AtOrAbove(lowest, chord.root) + tones.at(degree);
}

std::vector<int> Pitches(const std::string& text, const Step& step, int lowest) {
    if (text == "x") return {Note().pitch};
    if (text == "*") return WholeChord(ChordOf(step), lowest);
    std::vector<int> pitches;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, '+');) {
        const bool degree = piece[0] >= '0' && piece[0] <= '9';
        pitches.push_back(degree ? ChordTone(piece, step, lowest) : ParsePitch(piece, *step.line));
    }
    return pitches;
}

}  // namespace

int ParsePitch(const std::string& text, const Line& line) {
    std::string_view rest = text;
    const auto pitchClass = TakePitchClass(rest);
    if (!pitchClass || rest.size() != 1 || rest[0] < '0' || rest[0] > '8') line.Fail("'" + text + "' is not a note");
    // Bb2 is 10 + 12 * 3 = 46.
    return *pitchClass + 12 * (rest[0] - '0' + 1);
}

Chord ParseChord(const std::string& text, const Line& line) {
    static const std::map<std::string_view, std::vector<int>> kKinds{
        {"", {4, 7}},         {"m", {3, 7}},    {"7", {4, 7, 10}}, {"m7", {3, 7, 10}},
        {"maj7", {4, 7, 11}}, {"sus4", {5, 7}}, {"dim", {3, 6}}};
    std::string_view rest = text;
    const auto root = TakePitchClass(rest);
    // Whatever follows the root must match a kind exactly; nothing at all means major.
    if (!root || !kKinds.contains(rest)) line.Fail("'" + text + "' is not a chord");
    return {*root, kKinds.at(rest)};
}

std::vector<Note> ToNotes(const std::vector<Step>& steps, int lowest) {
    std::vector<Note> notes;
    std::size_t firstHeld = 0;
    for (const Step& step : steps) {
        const auto length = static_cast<float>(step.length);
        if (step.text == "-") {
            for (std::size_t i = firstHeld; i < notes.size(); ++i) notes[i].length += length;
            continue;
        }
        // The step's notes begin here, so a following `-` lengthens all notes of a chord. After a
        // rest the range is empty, and `-` only prolongs the silence.
        firstHeld = notes.size();
        if (step.text == ".") continue;
        const bool soft = step.text.ends_with(',');
        for (const int pitch : Pitches(step.text.substr(0, step.text.size() - (soft ? 1 : 0)), step, lowest)) {
            notes.push_back({step.start, length, pitch, soft ? kSoft : 1});
        }
    }
    return notes;
}

}  // namespace fizzwick::synth
