/*
 * Reads recipe files into Recipe values: ReadBlocks supplies the blocks, and each is either stored
 * as an instrument or turned into a sound or song at once. Instruments and sounds stay in the
 * reader between calls, so a name can refer only to something that stands earlier, or in a file
 * read before by the same reader. The functions that read a tone take their own options off a
 * shared Line, and Finish must come after the last of them.
 */
#include "synth/recipe_reader.h"

#include <algorithm>
#include <cctype>
#include <tuple>
#include <utility>

#include "synth/notation.h"
#include "synth/song.h"

namespace fizzwick::synth {
namespace {

constexpr float kDefaultLevel = -15;
constexpr float kEffectEchoSeconds = 0.11f;

Shape ReadShape(const Line& line) {
    static const std::map<std::string, Shape> kShapes{{"sine", Shape::Sine},     {"triangle", Shape::Triangle},
                                                      {"square", Shape::Square}, {"pulse", Shape::Pulse},
                                                      {"saw", Shape::Saw},       {"noise", Shape::Noise}};
    if (!kShapes.contains(line.keyword)) line.Fail("'" + line.keyword + "' is not a wave shape");
    if (!line.words.empty()) line.Fail("'" + line.words.front() + "' has no value");
    return kShapes.at(line.keyword);
}

std::pair<float, float> ReadPair(Line& line, const std::string& key) {
    const std::vector<float> numbers = line.Numbers(key, ':');
    // An absent option gives 0 and 0, which turns the effect off.
    if (numbers.empty()) return {};
    if (numbers.size() != 2) line.Fail("'" + key + "' takes two numbers, as in 6:0.5");
    return {numbers[0], numbers[1]};
}

void ReadPitch(Line& line, Tone& tone) {
    tone.hertz = line.Numbers("hz", '>');
    // Without the option the default of 1 stays, as SweepAt needs at least one value.
    if (Sweep ratio = line.Numbers("ratio", '>'); !ratio.empty()) tone.ratio = std::move(ratio);
    tone.glide = line.Amount("glide");
    std::tie(tone.vibrato.rate, tone.vibrato.depth) = ReadPair(line, "vibrato");
    std::tie(tone.fmRatio, tone.fmDepth) = ReadPair(line, "fm");
}

void ReadLoudness(Line& line, Tone& tone) {
    tone.length = line.Amount("length");
    tone.attack = line.Amount("attack").value_or(0.002f);
    tone.decay = line.Amount("decay").value_or(0);
    tone.sustain = line.Amount("sustain").value_or(0);
    tone.release = line.Amount("release").value_or(0.02f);
    tone.gain = FromDecibels(line.Number("gain").value_or(0));
    std::tie(tone.tremolo.rate, tone.tremolo.depth) = ReadPair(line, "tremolo");
}

void ReadColour(Line& line, Tone& tone) {
    tone.lowpass = line.Numbers("lowpass", '>');
    tone.highpass = line.Numbers("highpass", '>');
    tone.bandpass = line.Numbers("bandpass", '>');
    // Filter divides by this, hence the lower limit of 0.1.
    tone.resonance = std::max(line.Amount("q").value_or(0.7f), 0.1f);
    tone.drive = line.Amount("drive").value_or(0);
}

Tone ReadTone(Line& line) {
    Tone tone;
    tone.shape = ReadShape(line);
    ReadPitch(line, tone);
    ReadLoudness(line, tone);
    ReadColour(line, tone);
    tone.at = line.Amount("at").value_or(0);
    // The cast drops the fraction: 2.9 plays twice, and 0.5 not at all.
    tone.times = static_cast<int>(line.Amount("times").value_or(1));
    tone.every = line.Amount("every").value_or(0.1f);
    tone.rise = line.Number("rise").value_or(0);
    // An option first read after this point would already have been refused.
    line.Finish();
    return tone;
}

/// A tone outside an instrument has no note to take its length from.
Track ReadLoneTone(Line& line) {
    const Tone tone = ReadTone(line);
    // Matches how Oscillator picks its length: with no length given, and no decay or a sustain
    // above 0, it takes the note's, which is 0 here.
    if (!tone.length && (tone.decay == 0 || tone.sustain > 0)) line.Fail("the tone needs a length or a decay");
    return {{tone}, {Note()}};
}

/// The name becomes a file's name.
const std::string& ReadName(const Line& head) {
    const std::string& name = head.Word(0, "a name");
    const auto plain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    if (!std::ranges::all_of(name, plain)) head.Fail("a name is made of letters, digits, '_' and '-'");
    return name;
}

}  // namespace

std::vector<Recipe> RecipeReader::Read(const std::filesystem::path& path) {
    std::vector<Recipe> recipes;
    for (Block& block : ReadBlocks(path)) {
        if (block.head.keyword == "instrument") {
            AddInstrument(block);
        } else if (block.head.keyword == "sound" || block.head.keyword == "song") {
            // Inheriting comes first, so that the stored block is complete and a later sound can
            // build on it in turn.
            Inherit(block);
            // The stored copy keeps its options, as ReadRecipe takes them off a copy of its own.
            if (!sounds_.emplace(ReadName(block.head), block).second) block.head.Fail("the name is taken");
            recipes.push_back(ReadRecipe(block));
        } else {
            block.head.Fail("expected 'instrument', 'sound' or 'song'");
        }
    }
    return recipes;
}

void RecipeReader::AddInstrument(Block& block) {
    Instrument instrument;
    for (Line& line : block.body) instrument.push_back(ReadTone(line));
    if (!instruments_.emplace(ReadName(block.head), instrument).second) block.head.Fail("the name is taken");
    block.head.Finish();
}

const Instrument& RecipeReader::FindInstrument(const std::string& name, const Line& asker) const {
    if (!instruments_.contains(name)) asker.Fail("no instrument '" + name + "'");
    return instruments_.at(name);
}

void RecipeReader::Inherit(Block& block) const {
    // Taken off here, `like` is not passed on to blocks that inherit from this one.
    const auto like = block.head.Text("like");
    if (!like) return;
    if (!sounds_.contains(*like)) block.head.Fail("no earlier sound '" + *like + "'");
    const Block& model = sounds_.at(*like);
    block.head.InheritOptions(model.head);
    // The model's lines go first and this block's follow; none is replaced. The copies keep their
    // place, so an error in one names the model's line.
    block.body.insert(block.body.begin(), model.body.begin(), model.body.end());
}

Recipe RecipeReader::ReadRecipe(Block block) const {
    Recipe recipe;
    recipe.name = ReadName(block.head);
    recipe.level = block.head.Number("level").value_or(kDefaultLevel);
    recipe.shift = block.head.Number("shift").value_or(0);
    if (block.head.keyword == "song") {
        ArrangeSong(block, std::bind_front(&RecipeReader::FindInstrument, this), recipe);
    } else {
        ReadEffect(block, recipe);
    }
    block.head.Finish();
    const auto silent = [](const Track& track) { return track.notes.empty(); };
    // Also true of a recipe with no tracks at all.
    if (std::ranges::all_of(recipe.tracks, silent)) block.head.Fail("'" + recipe.name + "' plays nothing");
    return recipe;
}

void RecipeReader::ReadEffect(Block& block, Recipe& recipe) const {
    recipe.loopSeconds = block.head.Amount("loop");
    // FoldIntoLoop takes remainders by the loop's length in samples, which must not be 0.
    if (recipe.loopSeconds && *recipe.loopSeconds < 0.01) block.head.Fail("the loop is too short");
    recipe.echoSeconds = kEffectEchoSeconds;
    const float reverb = block.head.Amount("reverb").value_or(0);
    const float echo = block.head.Amount("echo").value_or(0);
    for (Line& line : block.body) {
        Track& track = recipe.tracks.emplace_back(line.keyword == "play" ? ReadRun(line) : ReadLoneTone(line));
        track.reverb = reverb;
        track.echo = echo;
    }
}

Track RecipeReader::ReadRun(Line& line) const {
    const double at = line.Amount("at").value_or(0);
    const double every = line.Amount("every").value_or(0.08f);
    Track track{FindInstrument(line.Word(0, "an instrument"), line)};
    track.gain = FromDecibels(line.Number("gain").value_or(0));
    line.Finish();

    std::vector<Step> steps;
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        // With the default spacing the third step starts 0.16 s after `at`. No chord is set, so
        // `*` and chord degrees fail in ChordOf.
        steps.push_back({line.words[i], at + every * static_cast<double>(i - 1), every, &line});
    }
    // The 0 only places chord tones, which a run cannot have.
    track.notes = ToNotes(steps, 0);
    return track;
}

}  // namespace fizzwick::synth
