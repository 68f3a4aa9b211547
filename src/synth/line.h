#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fizzwick::synth {

/// One line of a recipe file: a keyword, plain words and `key=value` options. Options are taken one by one, so that
/// Finish can refuse those that nobody knew.
class Line {
public:
    Line(std::string place, const std::string& text);

    std::string keyword;
    std::vector<std::string> words;

    /// Throws std::runtime_error, naming the file and the line.
    [[noreturn]] void Fail(const std::string& message) const;

    const std::string& Word(std::size_t index, const std::string& what) const;

    std::optional<std::string> Text(const std::string& key);
    std::optional<float> Number(const std::string& key);
    /// A number that cannot be negative, such as a time.
    std::optional<float> Amount(const std::string& key);
    /// Positive numbers, as in `900>300>500`; empty when the option is not there.
    std::vector<float> Numbers(const std::string& key, char separator);

    /// Adds the options of `other` that this line does not have.
    void InheritOptions(const Line& other);
    void Finish() const;

private:
    float ToNumber(std::string_view text) const;

    std::string place_;
    std::map<std::string, std::string> options_;
};

/// A line that is not indented, with the indented lines under it.
struct Block {
    Line head;
    std::vector<Line> body;
};

std::vector<Block> ReadBlocks(const std::filesystem::path& path);

}  // namespace fizzwick::synth
