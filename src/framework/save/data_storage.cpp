#include "framework/save/data_storage.h"

#include <sstream>

#include "base/error.h"
#include "base/log.h"
#include "framework/save/pair_formats.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

std::optional<std::vector<Pair>> TryRead(std::string_view form, std::string_view source, const auto& read) {
    try {
        return read();
    } catch (const Error&) {
        LogError("{} File {} defect", form, source);
        return std::nullopt;
    }
}

}  // namespace

std::vector<std::string> DataStorage::ReadText(const Path& file) {
    std::istringstream text(ReadTextFile(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

Texture DataStorage::LoadPngToTexture2d(const Path& file) {
    return FileExists(file) ? Texture(Bitmap::Load(file)) : Texture();
}

std::optional<Bytes> DataStorage::LoadPngToByteArr(const Path& file) {
    return FileExists(file) ? std::optional(ReadFile(file)) : std::nullopt;
}

void DataStorage::DeleteFile(const Path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) LogWarning("Could not delete {}: {}", file.string(), error.message());
}

void DataStorage::SerializeBinary(const Path& file, const std::vector<Pair>& pairs) {
    ReplaceFile(file, PairsToBinary(pairs), FileAccess::OwnerOnly);
}

void DataStorage::SerializeXml(const Path& file, const std::vector<Pair>& pairs) {
    ReplaceFile(file, PairsToXml(pairs));
}

std::vector<Pair> DataStorage::DeserializeBinary(const Path& file) {
    if (!FileExists(file)) {
        LogWarning("Binary Deserialize File {} doesn't exists.", file.string());
        return {};
    }
    const auto pairs = TryRead("Binary", file.string(), [&] { return PairsFromBinary(ReadFile(file)); });
    if (!pairs) DeleteFile(file);
    return pairs.value_or(std::vector<Pair>());
}

std::vector<Pair> DataStorage::DeserializeXml(const Path& file) {
    if (!FileExists(file)) {
        LogWarning("Xml Deserialize File  {} doesn't exists.", file.string());
        return {};
    }
    return TryRead("Xml", file.string(), [&] { return PairsFromXml(ReadTextFile(file)); })
        .value_or(std::vector<Pair>());
}

std::vector<Pair> DataStorage::DeserializeXmlContent(std::string_view xml) {
    return TryRead("Xml", xml, [&] { return PairsFromXml(xml); }).value_or(std::vector<Pair>());
}

}  // namespace fizzwick::inline Brackwen::inline Framework
