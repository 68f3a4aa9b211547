#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "framework/save/pair.h"
#include "framework/startup/game_config.h"

namespace fizzwick::inline Brackwen::inline Framework {

class Encrypt;

/// Keeps pairs in a file. It writes them one to two seconds after the first unsaved change, on a thread of its own.
class BaseManagement {
public:
    struct Paths {
        std::filesystem::path xml;
        /// Only there while the encrypted file is read or written.
        std::filesystem::path binary;
        std::filesystem::path encrypted;
    };

    /// An extension takes the place of both "xml" and "dec".
    void SetPath(const std::string& fileName, bool pathToUserData, const std::string& extension = {});
    void SetSaveMethod(SaveMethod method) { useSaveMethod_ = method; }
    void SetTextAsset(std::string xml) { textAsset_ = std::move(xml); }

    /// Begins a write, after the last one has ended.
    void Serialize();
    void Deserialize();

    /// Returns once all changes are on disk.
    void ForceSaving();

    /// The first only empties the list; the second also deletes the files.
    void Clear() { collection_.Items.clear(); }
    void Reset();

    const std::vector<Pair>& Items() const { return collection_.Items; }
    /// Walks the items. Null after the last.
    const Pair* GetNextTile() { return tileIndex_ < Items().size() ? &Items()[tileIndex_++] : nullptr; }
    void ResetTileLoopIndex() { tileIndex_ = 0; }

protected:
    BaseManagement();
    ~BaseManagement() { AwaitWriter(); }

    void MarkChanged();

    PairCollection collection_;

private:
    void SaveIfDue();
    void DoSaving();
    void AwaitWriter();

    const Encrypt& cipher_;
    SaveMethod useSaveMethod_;
    Paths paths_;
    std::string textAsset_;
    size_t tileIndex_ = 0;

    /// The game time of the first change that is not saved.
    std::optional<double> changedAt_;
    Lifetime subscriptions_;
    Subscription lateUpdate_;
    std::thread writer_;
};

}  // namespace fizzwick::inline Brackwen::inline Framework
