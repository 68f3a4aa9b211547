/*
 * Keeps a catalogue of the generated WAV files, sorted by name, and hands out Sound values that
 * point into it. The catalogue is built on first use and never changes afterwards, which keeps
 * those pointers valid. Only file headers are read here, for the lengths.
 */
#include "engine/audio/sound.h"

#include <algorithm>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/audio/wave.h"

namespace fizzwick {

namespace {

/// The file that the build makes for a sound of assets/sounds, if a recipe there names it.
std::optional<std::filesystem::path> MadeFile(std::string_view name) {
    const std::string head = fmt::format("sound {}", name);
    for (const std::filesystem::path& recipes : ListFiles(AssetPath("sounds"), ".sound")) {
        const std::string text = ReadTextFile(recipes);
        for (const std::string_view line : Split(text, '\n')) {
            // The name must end where the match ends, so looking for "hit" does not accept a line
            // for "hitHard".
            if (line.starts_with(head) && (line.size() == head.size() || line[head.size()] == ' ')) {
                return GeneratedPath("sounds") / recipes.stem() / fmt::format("{}.wav", name);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

Sound Sound::Parse(std::string_view name) {
    const Sound sound = Find(name);
    if (sound || name.empty()) return sound;
    // A name that has a recipe but no file means a damaged install; without a recipe, the name
    // itself is wrong.
    if (const std::optional<std::filesystem::path> file = MadeFile(name)) ThrowBrokenInstall(*file, "it is not there");
    throw Error("There is no sound '{}' in assets/sounds", name);
}

Sound Sound::Find(std::string_view name) {
    // The binary search needs the catalogue's order and returns the first name not less than the
    // one sought, so equality is still to be checked.
    const auto entry = std::ranges::lower_bound(Catalogue(), name, {}, &Entry::name);
    return Sound(entry != Catalogue().end() && entry->name == name ? &*entry : nullptr);
}

std::vector<Sound> Sound::All() {
    std::vector<Sound> sounds;
    for (const Entry& entry : Catalogue()) sounds.push_back(Sound(&entry));
    return sounds;
}

const std::vector<Sound::Entry>& Sound::Catalogue() {
    // If this throws, the static stays uninitialised and the next call tries again.
    static const std::vector<Entry> catalogue = [] {
        std::vector<Entry> entries;
        if (!std::filesystem::is_directory(GeneratedPath("sounds"))) {
            ThrowBrokenInstall(GeneratedPath("sounds"), "the folder of sounds is not there");
        }
        for (const auto& file : ListFiles(GeneratedPath("sounds"), ".wav")) {
            try {
                entries.push_back({file.stem().string(), file, ReadWaveLength(file)});
            } catch (const std::exception& error) {
                ThrowBrokenInstall(file, error.what());
            }
        }
        std::ranges::sort(entries, {}, &Entry::name);
        // Sorting has put equal names side by side, so comparing neighbours finds every duplicate.
        const auto twice = std::ranges::adjacent_find(entries, {}, &Entry::name);
        if (twice != entries.end()) throw Error("Two recipe files make the sound '{}'", twice->name);
        return entries;
    }();
    return catalogue;
}

const Sound::Entry& Sound::GetEntry() const {
    // Gives a none Sound a lasting empty entry, so that its getters can return references.
    static const Entry none;
    return entry_ ? *entry_ : none;
}

}  // namespace fizzwick
