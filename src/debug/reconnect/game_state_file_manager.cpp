/*
 * Saves a frame of the running match to a file in the data folder and reads it back. SaveGameState
 * takes the frame and passes it to SaveFile, which wraps it in a header and replaces the file;
 * LoadFile checks the name, the file and the header before it returns the frame. Failures are
 * logged and come back as false or an empty optional.
 */
#include "debug/reconnect/game_state_file_manager.h"

#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/host.h"
#include "framework/session/match_game.h"
#include "lockstep/snapshot.h"
#include "match/session/frame_setup.h"

namespace fizzwick::inline MatchReconnect {
namespace {

constexpr size_t kLongestName = 64;
// The magic, one byte of version and four bytes of frame length.
constexpr size_t kHeaderSize = GameStateWrapper::kMagic.size() + 1 + sizeof(uint32_t);

}  // namespace

// FromByteArray reads these fields in the same order, so a change to the layout belongs in both,
// together with a new kVersion.
Bytes GameStateWrapper::ToByteArray() const {
    ByteWriter writer(kHeaderSize + lockstep::Snapshot::kMaxSize);
    writer.WriteRaw(AsBytes(kMagic));
    writer.Write<uint8_t>(kVersion);
    writer.Write<uint32_t>(static_cast<uint32_t>(FrameData.size()));
    writer.WriteRaw(FrameData);
    return writer.Take();
}

GameStateWrapper GameStateWrapper::FromByteArray(ByteView bytes) {
    ByteReader reader(bytes, "saved match");
    if (AsText(reader.ReadRaw(kMagic.size())) != kMagic) reader.Fail("it is not a saved match");
    if (reader.Read<uint8_t>() != kVersion) reader.Fail("it was saved by another version");
    const uint32_t size = reader.Read<uint32_t>();
    // Nothing could start from it: everybody in the room would wait for a match that never comes.
    if (size == 0) reader.Fail("its frame is empty");
    // Checked before the frame is read, because the length comes from the file and its four bytes
    // could claim almost 4 GiB.
    if (size > lockstep::Snapshot::kMaxSize) reader.Fail("its frame is too long");
    GameStateWrapper wrapper{ToBytes(reader.ReadRaw(size))};
    // Bytes left after the frame mean that the length and the content disagree, so the file is
    // refused.
    reader.ExpectEnd();
    return wrapper;
}

// Accepts 1 to 64 ASCII letters, digits, hyphens and underscores. "match_1" passes, while
// "../match" fails at its first dot, so a name cannot lead out of the data folder.
bool GameStateFileManager::IsPlainName(std::string_view name) {
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    };
    return !name.empty() && name.size() <= kLongestName && std::ranges::all_of(name, plain);
}

// Does not check the name itself; SaveFile and LoadFile call IsPlainName first.
std::filesystem::path GameStateFileManager::PathOf(std::string_view name) {
    return Host::Current().DataFolder() / (std::string(name) + ".dat");
}

bool GameStateFileManager::SaveGameState(const std::string& fileName) {
    const MatchGame* game = RunningGame();
    // A match that has ended is refused like a missing one.
    if (!game || game->HasEnded()) {
        LogWarning("[GameStateFileManager] There is no match to save.");
        return false;
    }
    return SaveFile(fileName, FrameSetup::GetFrameData(true).data);
}

bool GameStateFileManager::SaveFile(const std::string& fileName, ByteView frameData) {
    if (!IsPlainName(fileName)) {
        LogError("[GameStateFileManager] \"{}\" is not a plain file name.", fileName);
        return false;
    }
    if (frameData.empty()) {
        LogError("[GameStateFileManager] Nothing to save.");
        return false;
    }
    const std::filesystem::path path = PathOf(fileName);
    try {
        ReplaceFile(path, GameStateWrapper{ToBytes(frameData)}.ToByteArray());
    } catch (const Error& error) {
        LogError("[GameStateFileManager] {}", error.what());
        return false;
    }
    LogInfo("File saved on {}", path.string());
    return true;
}

std::optional<GameStateWrapper> GameStateFileManager::LoadFile(const std::string& fileName) {
    if (!IsPlainName(fileName)) {
        LogError("[GameStateFileManager] \"{}\" is not a plain file name.", fileName);
        return std::nullopt;
    }
    const std::filesystem::path path = PathOf(fileName);
    std::error_code missing;
    // With the error code this overload reports a failure as false instead of throwing, so a
    // folder or an unreadable path also ends as not found.
    if (!std::filesystem::is_regular_file(path, missing)) {
        LogError("File not found");
        return std::nullopt;
    }
    try {
        GameStateWrapper wrapper = GameStateWrapper::FromByteArray(ReadFile(path));
        LogInfo("Load {} successfully!", fileName);
        return wrapper;
    } catch (const FormatError& error) {
        LogError("Nothing Loaded! {}", error.what());
    } catch (const Error& error) {
        LogError("[GameStateFileManager] {}", error.what());
    }
    return std::nullopt;
}

}  // namespace fizzwick::inline MatchReconnect
