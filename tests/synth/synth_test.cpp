/*
 * Tests recipes from their text to the finished wave: short ones written here are read and mixed
 * in memory, while the game's own are checked in the files that the build made. `Read` serves
 * both, since the recipes tell which made sounds exist and which of them loop.
 */
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/temp_folder.h"
#include "synth/mixdown.h"
#include "synth/recipe_reader.h"

namespace fizzwick::synth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<Recipe> Read(std::string_view text) {
    TempFolder folder;
    ReplaceFile(folder / "test.sound", text);
    RecipeReader reader;
    // The result is dropped: this read is for what it leaves in the reader, the instruments that
    // `play` and `track` name.
    reader.Read(AssetPath("sounds/instruments.txt"));
    return reader.Read(folder / "test.sound");
}

/// How strongly a mono wave holds this frequency.
double Strength(const Wave& wave, double hertz) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        const double turns = hertz * static_cast<double>(i) / kSampleRate;
        sum += std::polar(1.0, 2 * std::numbers::pi * turns) * static_cast<double>(wave.samples[i]);
    }
    // The magnitude drops the phase, so it does not matter when a tone starts. Nothing divides by
    // the length, so a longer wave can score higher; ratios within one wave are free of that.
    return std::abs(sum);
}

TEST(Synth, NotesSoundAtTheirPitchAndShiftMovesThem) {
    const auto recipes = Read("sound a\n  play marimba A4\nsound b like=a shift=12\n");
    const Wave a = MixDown(recipes[0]);
    const Wave b = MixDown(recipes[1]);
    EXPECT_GT(Strength(a, 440), 10 * Strength(a, 466));
    EXPECT_GT(Strength(b, 880), 10 * Strength(b, 440));
}

TEST(Synth, SongsFollowTheirChordsHoldsAndForm) {
    const Recipe song = Read(R"(
song test tempo=120
  track keys from=C3
  part a
    chords C | Am F#
    keys   1 - 3 .   # repeats under the second bar
  part b like=a
    chords G7
    keys   * Bb2,
  loop a b
)")[0];
    std::vector<std::tuple<double, float, int>> notes;
    for (const Note& note : song.tracks[0].notes) notes.emplace_back(note.start, note.length, note.pitch);
    using N = std::tuple<double, float, int>;
    // At tempo 120 a bar lasts two seconds, split evenly among its steps. Under C, `1 -` holds 48
    // for two half-second steps and `3` is 52. The repeat changes chord halfway: `1` of Am is 57,
    // `3` of F# is 58. In part b two steps share the bar: `*` is all of G7, folded into the octave
    // from C3, then Bb2 is 46.
    EXPECT_THAT(notes, ElementsAre(N(0, 1, 48), N(1, 0.5, 52), N(2, 1, 57), N(3, 0.5, 58), N(4, 1, 55), N(4, 1, 59),
                                   N(4, 1, 50), N(4, 1, 53), N(5, 1, 46)));
    EXPECT_EQ(MixDown(song).samples.size(), 6u * kSampleRate * 2);
}

TEST(Synth, ALoopCarriesItsTailIntoItsStart) {
    const Wave wave = MixDown(Read("sound a loop=1\n  sine hz=200 at=0.8 length=0.4\n")[0]);
    const auto loudest = [&](double from) {
        return std::ranges::max(std::span(wave.samples).subspan(static_cast<std::size_t>(from * kSampleRate), 1000));
    };
    // The tone runs from 0.8 to 1.2, so its last 0.2 seconds wrap round to the start, where 0.1
    // falls. At 0.5 nothing sounds.
    EXPECT_EQ(loudest(0.1), loudest(0.9));
    EXPECT_EQ(loudest(0.5), 0);
}

TEST(Synth, MistakesNameTheirLine) {
    // Lines count from 1. A fault of the song as a whole is reported at its heading: in the last
    // case no `loop` or `once` plays the part, hence `:1:`.
    const std::pair<const char*, const char*> cases[] = {
        {"sound a\n  sine hz=loud decay=1", ":2: 'loud' is not a number"},
        {"sound a\n  sine decay=1 colour=3", ":2: 'sine' has no option 'colour'"},
        {"sound a\n  sine hz=400", ":2: the tone needs a length or a decay"},
        {"sound a\n  play tuba C4", ":2: no instrument 'tuba'"},
        {"sound a\n  play bell H4", ":2: 'H4' is not a note"},
        {"sound ../a\n  play bell C4", ":1: a name is made of"},
        {"sound a\n  play bell C4\nsound a like=a", ":3: the name is taken"},
        {"song a\n  track bell\n  part p\n    bell C4 | C4 . . . .", ":4: bar 2 has 5 steps"},
        {"song a\n  track bell\n  part p\n    bell 1\n  once p", ":4: '1' needs the part to have chords"},
        {"song a\n  track bell\n  part p\n    bell C4", ":1: 'a' plays nothing"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Read(text); }, ThrowsMessage<std::runtime_error>(HasSubstr(message))) << text;
    }
}

// The game's own sounds, as the build has made them.

struct Made {
    std::string name;
    bool loops = false;
    Wave wave;
};

std::vector<Made> ReadMadeSounds() {
    std::vector<Made> sounds;
    for (const auto& file : ListFiles(AssetPath("sounds"), ".sound")) {
        for (const Recipe& recipe : Read(ReadTextFile(file))) {
            // Recipe `x` of `blasts.sound` is looked up as `blasts/x.wav`.
            const Wave wave = ReadWave(GeneratedPath("sounds") / file.stem() / (recipe.name + ".wav"));
            sounds.push_back({recipe.name, recipe.loopSeconds.has_value(), wave});
        }
    }
    return sounds;
}

/// The sharpest bend of the wave around this frame, wrapping at the ends. A click is a bend far sharper than those
/// beside it.
int SharpestBend(const Wave& wave, int channel, int firstFrame, int lastFrame) {
    const int frames = static_cast<int>(wave.samples.size()) / wave.channels;
    const auto at = [&](int frame) { return wave.samples[(frame + frames) % frames * wave.channels + channel]; };
    int sharpest = 0;
    for (int i = firstFrame; i <= lastFrame; ++i) {
        // This is the second difference: 10, 20, 30 gives 0, while 10, 20, 10 gives 20.
        sharpest = std::max(sharpest, std::abs(at(i - 1) - 2 * at(i) + at(i + 1)));
    }
    return sharpest;
}

TEST(GameSounds, AreAudibleAndNeitherClipNorClick) {
    const std::vector<Made> sounds = ReadMadeSounds();
    // Without this, an empty list would pass every check below.
    ASSERT_GT(sounds.size(), 80u);
    for (const auto& [name, loops, wave] : sounds) {
        SCOPED_TRACE(name);
        const auto [lowest, highest] = std::ranges::minmax(wave.samples);
        EXPECT_THAT(std::max(-lowest, +highest), testing::AllOf(testing::Gt(1500), testing::Lt(30000)));
        for (int channel = 0; channel < wave.channels; ++channel) {
            if (loops) {
                // Frames -1 and 0 meet where the loop wraps. They are held against the frames just
                // before, which stop at -2 so as not to reach across the seam; the 2 leaves room
                // where the wave is nearly flat.
                EXPECT_LE(SharpestBend(wave, channel, -1, 0), 2 * SharpestBend(wave, channel, -200, -2) + 2);
            } else {
                EXPECT_LT(std::abs(wave.samples[channel]), 50);
                EXPECT_LT(std::abs(wave.samples[wave.samples.size() - 1 - channel]), 50);
            }
        }
    }
}

TEST(GameSounds, BombsHaveALowEndThatGrowsWithTheirSize) {
    double before = 0;
    // The order matters: each bomb must have more low end than the one before it.
    for (const char* name : {"bomb_tiny.wav", "bomb_average.wav", "bomb_huge.wav"}) {
        const Wave wave = ReadWave(GeneratedPath("sounds/blasts") / name);
        const double low = Strength(wave, 40) + Strength(wave, 45) + Strength(wave, 50);
        EXPECT_GT(low, 10 * Strength(wave, 1000)) << name;
        EXPECT_GT(low, before) << name;
        before = low;
    }
}

}  // namespace
}  // namespace fizzwick::synth
