#include "match/session/match_replay.h"

#include <algorithm>

#include "base/files.h"
#include "engine/host.h"
#include "framework/session/match_game.h"

namespace fizzwick {
namespace {

namespace fs = std::filesystem;

std::string FolderName(const CalendarTime& at) {
    return fmt::format("replay_{:04}-{:02}-{:02}--{:02}-{:02}-{:02}", at.year, at.month, at.day, at.hour, at.minute,
                       at.second);
}

void DeleteOldest(const fs::path& replays) {
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(replays)) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    // The oldest go. A listing comes in the file system's own order, which might take the newest; the names sort by
    // time.
    std::ranges::sort(folders, std::greater());
    for (size_t i = MatchReplay::maxRecordings; i < folders.size(); ++i) fs::remove_all(folders[i]);
}

}  // namespace

void MatchReplay::SaveReplay(const MatchGame& game) {
    const Host& host = Host::Current();
    const fs::path replays = host.DataFolder() / folderpath;
    const fs::path folder = replays / FolderName(ToCalendar(host.LocalNow()));
    fs::create_directories(replays);
    DeleteOldest(replays);

    ReplaceFile(folder / "replay.json", game.RecordedReplay().ToJson());
    ReplaceFile(folder / "db.json", game.Verified().Assets().ToJson().Dump());
    if (const auto& checksums = game.RecordedChecksums()) {
        ReplaceFile(folder / "checksum.json", lockstep::ChecksumsToJson(*checksums));
    }
    LogInfo("Saved replay to {}", folder.string());
}

// A replay that cannot be written must not stop the rest of the session's end.
void MatchReplay::TrySaveReplay(const MatchGame& game) {
    try {
        SaveReplay(game);
    } catch (const std::exception& error) {
        LogError("The replay could not be saved: {}", error.what());
    }
}

}  // namespace fizzwick
