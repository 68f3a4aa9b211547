#pragma once

// Whole files in and out. Failures throw an Error that names the file and the reason.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace fizzwick {

enum class FileAccess { Normal, OwnerOnly };

Bytes ReadFile(const std::filesystem::path& file);
std::string ReadTextFile(const std::filesystem::path& file);

/// Makes the folder if need be. Whatever happens, even a power cut, the file holds either its old or its new content.
void ReplaceFile(const std::filesystem::path& file, ByteView content, FileAccess access = FileAccess::Normal);
void ReplaceFile(const std::filesystem::path& file, std::string_view content, FileAccess access = FileAccess::Normal);

/// The files with this extension (".xml") in a folder and below it, sorted. None when the folder is missing.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension);

/// The running program's folder.
std::filesystem::path ProgramFolder();

/// A path under assets/, and one under what the build makes from them. Found from the program, not the working folder.
std::filesystem::path AssetPath(const std::filesystem::path& relative = {});
std::filesystem::path GeneratedPath(const std::filesystem::path& relative = {});

}  // namespace fizzwick
