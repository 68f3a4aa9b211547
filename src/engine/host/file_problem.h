#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace fizzwick {

/// Something that went wrong with the player's files, for the game to tell the player.
struct FileProblem {
    enum class Kind {
        /// `file` could not be understood, and was kept as `copy`, or left as it is when `copy` is empty (as nothing
        /// can be written beside it); the game went on without it.
        Damaged,
        /// Nothing can be written in the data folder, `file`: what changes is kept only until the game ends.
        NotWritable,
        /// Saving `file` failed, and it keeps what it held before.
        NotSaved,
    };

    Kind kind = Kind::Damaged;
    std::filesystem::path file;
    std::filesystem::path copy{};
    bool diskFull = false;
    /// As the system says it.
    std::string reason{};
};

using FileProblemReport = std::function<void(FileProblem)>;

}  // namespace fizzwick
