#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "synth/line.h"
#include "synth/recipe.h"

namespace fizzwick::synth {

/// Reads recipe files. The instruments of one file stay known for those read after it.
class RecipeReader {
public:
    /// The file's sounds and songs. Throws std::runtime_error, naming the file and the line.
    std::vector<Recipe> Read(const std::filesystem::path& path);

private:
    void AddInstrument(Block& block);
    const Instrument& FindInstrument(const std::string& name, const Line& asker) const;
    void Inherit(Block& block) const;
    Recipe ReadRecipe(Block block) const;
    void ReadEffect(Block& block, Recipe& recipe) const;
    Track ReadRun(Line& line) const;

    std::map<std::string, Instrument> instruments_;
    std::map<std::string, Block> sounds_;
};

}  // namespace fizzwick::synth
