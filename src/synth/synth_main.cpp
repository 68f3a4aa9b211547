// fizzwick-synth: turns a recipe file into one WAV file for each of its sounds.

#include <cstdio>
#include <exception>
#include <filesystem>

#include "synth/mixdown.h"
#include "synth/recipe_reader.h"

int main(int argc, char** argv) {
    // The program's own name counts as one, so three arguments make four. Wrong usage exits with
    // 2, a failure later on with 1.
    if (argc != 4) {
        std::fputs("usage: fizzwick-synth INSTRUMENTS RECIPES FOLDER\n", stderr);
        return 2;
    }
    try {
        fizzwick::synth::RecipeReader reader;
        // Read first, so that the recipes can use these instruments. The recipes it returns are
        // dropped.
        reader.Read(argv[1]);
        const std::filesystem::path folder = argv[3];
        std::filesystem::create_directories(folder);
        // The whole file is read before the first WAV file is written.
        for (const fizzwick::synth::Recipe& recipe : reader.Read(argv[2])) {
            fizzwick::WriteWave(folder / (recipe.name + ".wav"), fizzwick::synth::MixDown(recipe));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
