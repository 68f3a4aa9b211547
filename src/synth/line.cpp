/*
 * Splits a recipe file's lines into keywords, plain words and options, and groups them into blocks
 * by indentation. ReadBlocks builds the Line objects; a caller then takes options off them through
 * Text, Number, Amount or Numbers, and calls Finish last, which refuses whatever is left. Errors
 * inside a line go through Fail, which puts the line's place in front of the message.
 */
#include "synth/line.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fizzwick::synth {

Line::Line(std::string place, const std::string& text) : place_(std::move(place)) {
    std::istringstream stream(text);
    // A comment starts at a word of its own, as notes have sharps.
    for (std::string word; stream >> word && word.front() != '#';) {
        // Only the first `=` splits, and the very first word is the keyword even if it holds one.
        const std::size_t equals = word.find('=');
        if (keyword.empty()) {
            keyword = word;
        } else if (equals == std::string::npos) {
            words.push_back(word);
        } else if (!options_.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
            Fail("'" + word.substr(0, equals) + "' is given twice");
        }
    }
}

void Line::Fail(const std::string& message) const {
    throw std::runtime_error(place_ + ": " + message);
}

const std::string& Line::Word(std::size_t index, const std::string& what) const {
    if (index >= words.size()) Fail("'" + keyword + "' needs " + what);
    return words[index];
}

std::optional<std::string> Line::Text(const std::string& key) {
    // Extracting removes the option, so a second call for the same key finds nothing, and Finish
    // sees only what was not asked for.
    const auto option = options_.extract(key);
    return option ? std::optional(option.mapped()) : std::nullopt;
}

std::optional<float> Line::Number(const std::string& key) {
    const auto text = Text(key);
    return text ? std::optional(ToNumber(*text)) : std::nullopt;
}

std::optional<float> Line::Amount(const std::string& key) {
    const auto number = Number(key);
    if (number && *number < 0) Fail("'" + key + "' cannot be negative");
    return number;
}

std::vector<float> Line::Numbers(const std::string& key, char separator) {
    std::vector<float> numbers;
    std::istringstream stream(Text(key).value_or(""));
    for (std::string piece; std::getline(stream, piece, separator);) {
        // An empty piece, as in `900>>300`, fails in ToNumber.
        numbers.push_back(ToNumber(piece));
        if (numbers.back() <= 0) Fail("'" + key + "' takes positive numbers");
    }
    return numbers;
}

void Line::InheritOptions(const Line& other) {
    // A map's insert skips keys that are present, so this line's own values win.
    options_.insert(other.options_.begin(), other.options_.end());
}

void Line::Finish() const {
    if (!options_.empty()) Fail("'" + keyword + "' has no option '" + options_.begin()->first + "'");
}

float Line::ToNumber(std::string_view text) const {
    float number = 0;
    const char* end = text.data() + text.size();
    // from_chars reads up to `end`, so the text needs no terminator.
    const auto [stop, error] =
        std::from_chars(text.data(), end, number);  // NOLINT(bugprone-suspicious-stringview-data-usage)
    // The whole text must be used up, so `3x` fails; from_chars also accepts `inf` and `nan`,
    // which isfinite turns away.
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        Fail("'" + std::string(text) + "' is not a number");
    }
    return number;
}

std::vector<Block> ReadBlocks(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path.string() + ": cannot be read");

    std::vector<Block> blocks;
    int number = 0;
    for (std::string text; std::getline(file, text);) {
        Line line(path.string() + ":" + std::to_string(++number), text);
        // Blank and comment lines are skipped, but have already been counted in `number`.
        if (line.keyword.empty()) continue;
        // The raw text starts with the keyword only when no space comes before it.
        if (text.starts_with(line.keyword)) {
            blocks.push_back({std::move(line), {}});
        } else if (blocks.empty()) {
            line.Fail("an indented line belongs under an instrument, a sound or a song");
        } else {
            blocks.back().body.push_back(std::move(line));
        }
    }
    return blocks;
}

}  // namespace fizzwick::synth
