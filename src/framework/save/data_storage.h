#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "engine/render.h"
#include "framework/save/pair.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// Whole files, for any thread. A write never leaves half a file behind, and throws when it fails.
struct DataStorage {
    using Path = std::filesystem::path;

    /// Adds a line break.
    static void WriteText(const Path& file, const std::string& lines) { ReplaceFile(file, lines + "\n"); }
    static std::vector<std::string> ReadText(const Path& file);
    static void SaveBinaryToFile(ByteView bytes, const Path& file) { ReplaceFile(file, bytes); }
    static void SaveTextureToFile(const Texture& texture, const Path& file) { texture.Pixels().SavePng(file); }

    /// Both give none for a missing file.
    static Texture LoadPngToTexture2d(const Path& file);
    static std::optional<Bytes> LoadPngToByteArr(const Path& file);

    static bool FileExists(const Path& file) { return std::filesystem::is_regular_file(file); }
    static bool FolderExists(const Path& folder) { return std::filesystem::is_directory(folder); }
    static void DeleteFile(const Path& file);

    /// Both tell whether there was anything to do.
    static bool CreateFolder(const Path& folder) { return std::filesystem::create_directories(folder); }
    static bool DeleteFolder(const Path& folder) {
        return FolderExists(folder) && std::filesystem::remove_all(folder) > 0;
    }

    static void SerializeBinary(const Path& file, const std::vector<Pair>& pairs);
    static void SerializeXml(const Path& file, const std::vector<Pair>& pairs);

    /// What is missing or damaged is logged, and gives no pairs. A damaged binary file, being temporary, is deleted.
    static std::vector<Pair> DeserializeBinary(const Path& file);
    static std::vector<Pair> DeserializeXml(const Path& file);
    static std::vector<Pair> DeserializeXmlContent(std::string_view xml);
};

}  // namespace fizzwick::inline Brackwen::inline Framework
