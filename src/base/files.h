#pragma once

// Whole files in and out. Failures throw an Error that names the file and the reason.

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

namespace fizzwick {

enum class FileAccess { Normal, OwnerOnly };

Bytes ReadFile(const std::filesystem::path& file);
std::string ReadTextFile(const std::filesystem::path& file);

/// Makes the folder if need be. Whatever happens, even a power cut, the file holds either its old or its new content.
void ReplaceFile(const std::filesystem::path& file, ByteView content, FileAccess access = FileAccess::Normal);
void ReplaceFile(const std::filesystem::path& file, std::string_view content, FileAccess access = FileAccess::Normal);

/// Takes away what `ReplaceFile` of this file left behind when the process ended in the middle of a write:
/// NAME.TOKEN.tmp, and the journals of a database built under such a name.
void RemoveStaleTemporaries(const std::filesystem::path& file);
/// The same for every file in the folder and below it: only for a folder that nothing else writes in at the time.
void RemoveStaleTemporariesBelow(const std::filesystem::path& folder);

/// Renames a file that cannot be understood, byte for byte, to NAME.damaged-DATE (-2, -3, ... when that is taken),
/// with the day it was last written, and warns. Its companions, the same name with these endings ("-wal"), go with it
/// under the new name. Returns the new name. Throws Error when it cannot.
std::filesystem::path SetAsideDamagedFile(const std::filesystem::path& file, std::string_view problem,
                                          std::initializer_list<std::string_view> companions = {});

struct WriteProblem {
    /// Else the folder is read-only, or not ours.
    bool diskFull = false;
    /// As the system says it, "No space left on device".
    std::string reason;
};

/// Why nothing can be written in this folder, found by trying; none when it can. Makes the folder if need be.
std::optional<WriteProblem> FindWriteProblem(const std::filesystem::path& folder);

/// For tests: from now on every file opened for writing in this folder, or below it, and every file set aside there,
/// fails with this errno (ENOSPC for a full disk, EROFS for a read-only one); 0 ends it. This file's functions heed
/// it, and whoever writes around them asks `SimulatedWriteErrorAt`.
void SimulateWriteError(const std::filesystem::path& folder, int error);
/// The errno that a write of this file fails with by `SimulateWriteError`, or 0.
int SimulatedWriteErrorAt(const std::filesystem::path& file);

/// The files with this extension (".xml") in a folder and below it, sorted. None when the folder is missing.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension);

/// A file of the game's own, one that comes with it, is missing or cannot be understood: the game is not installed
/// whole, and cannot go on. Its message names the file.
class BrokenInstall : public Error {
public:
    BrokenInstall(const std::filesystem::path& file, std::string_view reason);
};

/// Throws BrokenInstall. The first of the process is remembered, since whoever catches it may only log it: the frame
/// loop ends the game with it.
[[noreturn]] void ThrowBrokenInstall(const std::filesystem::path& file, std::string_view reason);
/// The first BrokenInstall's message, if there was one.
std::optional<std::string> BrokenInstallMessage();

/// The running program's folder.
std::filesystem::path ProgramFolder();

/// A path under assets/, and one under what the build makes from them. Found from the program, not the working folder.
std::filesystem::path AssetPath(const std::filesystem::path& relative = {});
std::filesystem::path GeneratedPath(const std::filesystem::path& relative = {});

}  // namespace fizzwick
