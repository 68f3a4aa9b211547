#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/markup.h"

namespace fizzwick {

/// Finds scene and template files by name ("templates/bomb" is assets/templates/bomb.xml), reads each once, and pastes
/// them into one another.
class SceneFiles {
public:
    /// A folder to look in before assets/, for a test's own files.
    void AddFolder(std::filesystem::path folder);

    /// Throws Error without such a file.
    const MarkupElement& Read(std::string_view name);

    /// The names of the files in a folder and below it, sorted.
    std::vector<std::string> NamesIn(std::string_view folder) const;

    /// The element with every Use, Repeat, Slot and ${parameter} worked out.
    MarkupElement Expand(const MarkupElement& root);

private:
    std::vector<std::filesystem::path> Folders() const;

    std::vector<std::filesystem::path> extraFolders_;
    std::map<std::string, MarkupElement, std::less<>> files_;
};

}  // namespace fizzwick
