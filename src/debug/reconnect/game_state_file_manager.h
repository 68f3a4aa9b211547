#pragma once

// Matches saved to a file and resumed later. A file holds one GameStateWrapper: the master's verified frame, numbered
// as the first frame of a match.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace fizzwick::inline MatchReconnect {

/// What a save file holds: "FZSAVE", a version byte, the frame's length (32 bits, little-endian) and the frame.
struct GameStateWrapper {
    static constexpr std::string_view kMagic = "FZSAVE";
    static constexpr uint8_t kVersion = 1;

    Bytes FrameData;

    Bytes ToByteArray() const;
    /// Throws FormatError for anything else, an empty frame included.
    static GameStateWrapper FromByteArray(ByteView bytes);
};

/// Files in the data folder, by a plain name: "save" is "save.dat". Each failure is logged, never thrown.
class GameStateFileManager {
public:
    static constexpr std::string_view kDefaultName = "save";

    /// Letters, digits, '-' and '_', at most 64 of them: nothing that could lead out of the data folder.
    static bool IsPlainName(std::string_view name);
    static std::filesystem::path PathOf(std::string_view name);

    /// The running match's verified frame. False, with the reason logged, when nothing was written.
    static bool SaveGameState(const std::string& fileName);
    static bool SaveFile(const std::string& fileName, ByteView frameData);

    /// None when the file is missing or is not a saved match.
    static std::optional<GameStateWrapper> LoadFile(const std::string& fileName);
};

}  // namespace fizzwick::inline MatchReconnect
