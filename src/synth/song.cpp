/*
 * Turns the lines of a song into timed tracks. The arranger first reads the whole body, gathering
 * players and parts made of bars, and only then performs the parts that the form names, adding
 * steps to each player. One running count of bars serves as the clock for all players, and it sets
 * the length of a loop too. A track must be declared before its rows, and a part must be open
 * before they are added.
 */
#include "synth/song.h"

#include <algorithm>
#include <map>

#include "synth/notation.h"

namespace fizzwick::synth {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr const char* kChords = "chords";

/// Its steps share the bar evenly.
struct Bar {
    std::vector<std::string> steps;
    // Points into the song's body, which has to stay in place until Fill is done, because chord
    // parsing and the steps both use it.
    const Line* line = nullptr;
};

/// The bars of each track, and of the chords. A short row repeats until the longest has ended.
using Part = std::map<std::string, std::vector<Bar>>;

struct Player {
    Track track;
    int lowest = 0;
    std::vector<Step> steps;
};

std::vector<Bar> ReadBars(const Line& line) {
    // One bar is open from the start, so a "|" at either end of the row, or two in succession,
    // leaves a bar without steps, which fails below.
    std::vector<Bar> bars{{{}, &line}};
    for (const std::string& word : line.words) {
        if (word == "|") {
            bars.push_back({{}, &line});
        } else {
            bars.back().steps.push_back(word);
        }
    }
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const std::size_t count = bars[i].steps.size();
        // The zero test must come first, as a remainder by zero is undefined. Counts such as 3, 8
        // or 16 divide 96 and pass, while 5 or 7 fail.
        if (count == 0 || 96 % count != 0) {
            line.Fail("bar " + std::to_string(i + 1) + " has " + std::to_string(count) + " steps");
        }
    }
    return bars;
}

std::optional<Chord> ChordAt(const Part& part, std::size_t barIndex, std::size_t step, std::size_t stepCount) {
    const auto chords = part.find(kChords);
    if (chords == part.end()) return std::nullopt;
    const Bar& bar = chords->second[barIndex % chords->second.size()];
    // Integer division stretches the chords over the steps: with 8 steps and 2 chords, steps 0 to
    // 3 take the first and 4 to 7 the second.
    return ParseChord(bar.steps[step * bar.steps.size() / stepCount], *bar.line);
}

class Arranger {
public:
    // A tempo below 1 counts as 1, which keeps the division finite. The default of 120 makes a
    // beat 0.5 seconds long.
    Arranger(Line& head, const InstrumentFinder& findInstrument)
        : findInstrument_(findInstrument),
          beatSeconds_(60.0 / std::max(head.Amount("tempo").value_or(120), 1.0f)),
          swing_(head.Amount("swing").value_or(0)) {}

    void Read(Line& line) {
        if (line.keyword == "track") {
            AddTrack(line);
        } else if (line.keyword == "part") {
            StartPart(line);
        } else if (line.keyword == "loop" || line.keyword == "once") {
            // Merely remembered here and looked up in Fill, so the form may stand above the parts
            // it names.
            form_ = &line;
        } else {
            AddRow(line);
        }
        line.Finish();
    }

    void Fill(Recipe& recipe) {
        // A song with neither "loop" nor "once" leaves the recipe untouched.
        if (!form_) return;
        for (const std::string& name : form_->words) Perform(FindPart(name, *form_));
        recipe.channels = 2;
        recipe.echoSeconds = static_cast<float>(beatSeconds_ * 0.75);
        // Needs the final bar count, so it follows the performing: 8 bars at tempo 120 loop after
        // 16 seconds.
        if (form_->keyword == "loop") recipe.loopSeconds = Seconds(static_cast<double>(barsPlayed_));
        for (auto& [name, player] : players_) {
            player.track.notes = ToNotes(player.steps, player.lowest);
            recipe.tracks.push_back(std::move(player.track));
        }
    }

private:
    void AddTrack(Line& line) {
        const std::string& name = line.Word(0, "a name");
        // A second line for the same track reuses its player and sets everything anew, with
        // defaults for what it omits.
        Player& player = players_[name];
        player.track.instrument = findInstrument_(line.words.size() > 1 ? line.words[1] : name, line);
        player.track.level = line.Number("level").value_or(0);
        player.track.pan = line.Number("pan").value_or(0);
        player.track.reverb = line.Amount("reverb").value_or(0);
        player.track.echo = line.Amount("echo").value_or(0);
        player.lowest = ParsePitch(line.Text("from").value_or("C4"), line);
    }

    void StartPart(Line& line) {
        const auto like = line.Text("like");
        // The assignment copies the other part, so later rows change just the new one. The pointer
        // survives further parts, since a std::map does not move its entries.
        part_ = &(parts_[line.Word(0, "a name")] = like ? FindPart(*like, line) : Part());
        // Otherwise a first row for the track that ended the previous part would extend the
        // inherited row instead of replacing it.
        lastRow_.clear();
    }

    /// A row replaces an inherited one, and continues the row just before it.
    void AddRow(const Line& line) {
        if (line.keyword != kChords && !players_.contains(line.keyword)) line.Fail("no track '" + line.keyword + "'");
        if (!part_) line.Fail("notes belong in a part");
        std::vector<Bar>& row = (*part_)[line.keyword];
        // Two "bass" rows in succession join up, but with another track's row between them the
        // second starts afresh.
        if (line.keyword != lastRow_) row.clear();
        lastRow_ = line.keyword;
        for (Bar& bar : ReadBars(line)) row.push_back(std::move(bar));
    }

    const Part& FindPart(const std::string& name, const Line& asker) const {
        if (!parts_.contains(name)) asker.Fail("no part '" + name + "'");
        return parts_.at(name);
    }

    void Perform(const Part& part) {
        std::size_t barCount = 0;
        // The chords count as well, so a part with chords alone passes as silent bars.
        for (const auto& [name, row] : part) barCount = std::max(barCount, row.size());
        for (std::size_t index = 0; index < barCount; ++index, ++barsPlayed_) {
            for (auto& [name, player] : players_) {
                if (part.contains(name)) PerformBar(part, part.at(name), index, player);
            }
        }
    }

    void PerformBar(const Part& part, const std::vector<Bar>& row, std::size_t index, Player& player) const {
        const Bar& bar = row[index % row.size()];
        const std::size_t count = bar.steps.size();
        // Counts from the start of the song instead of adding up lengths, so rounding errors do
        // not pile up and each step ends where the next begins. Step 1 of 4, after 2 full bars,
        // starts at bar 2.25.
        const auto startOf = [&](std::size_t step) {
            return Seconds(static_cast<double>(barsPlayed_ * count + step) / static_cast<double>(count));
        };
        for (std::size_t i = 0; i < count; ++i) {
            const double start = startOf(i);
            player.steps.push_back(
                {bar.steps[i], start, startOf(i + 1) - start, bar.line, ChordAt(part, index, i, count)});
        }
    }

    /// Swing stretches the first half of each beat at the cost of the second.
    double Seconds(double bars) const {
        const double beats = bars * kBeatsPerBar;
        const double within = beats - std::floor(beats);
        // The shift is zero on the beat and largest halfway: with a swing of 0.2, beat 3.5 moves
        // to 3.6 while beats 3 and 4 stay.
        return (beats + swing_ * std::min(within, 1 - within)) * beatSeconds_;
    }

    const InstrumentFinder& findInstrument_;
    double beatSeconds_;
    double swing_;
    std::map<std::string, Player> players_;
    std::map<std::string, Part> parts_;
    Part* part_ = nullptr;
    std::string lastRow_;
    std::size_t barsPlayed_ = 0;
    const Line* form_ = nullptr;  ///< The last one holds, so a song made like another can have its own.
};

}  // namespace

void ArrangeSong(Block& song, const InstrumentFinder& findInstrument, Recipe& recipe) {
    Arranger arranger(song.head, findInstrument);
    for (Line& line : song.body) arranger.Read(line);
    arranger.Fill(recipe);
}

}  // namespace fizzwick::synth
