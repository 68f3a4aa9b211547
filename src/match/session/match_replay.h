#pragma once

#include <cstddef>
#include <string_view>

namespace fizzwick {

class MatchGame;

/// Writes finished matches into the data folder, each as replays/replay_2024-03-05--17-04-09/.
class MatchReplay {
public:
    static constexpr std::string_view folderpath = "replays";
    /// So many earlier ones survive a save: the newest.
    static constexpr size_t maxRecordings = 5;

    /// Writes replay.json, db.json and, if the session recorded any, checksum.json. Throws when it cannot.
    static void SaveReplay(const MatchGame& game);

    /// Logs a failure in place of throwing it.
    static void TrySaveReplay(const MatchGame& game);
};

}  // namespace fizzwick
