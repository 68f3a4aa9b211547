#pragma once

#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "services/protocol/backend/progression_records.h"

namespace fizzwick {

using services::PlayerStat;

/// One count. Items are equal, and are ordered, by their keys alone.
struct PlayerStatItem {
    PlayerStatItem(PlayerStat key, int value);

    /// A name that this version does not know counts as UselessStat, and is stored again as it came.
    explicit PlayerStatItem(const services::StoredStat& stored);

    bool operator==(const PlayerStatItem& other) const { return playerStat == other.playerStat; }
    auto operator<=>(const PlayerStatItem& other) const { return playerStat <=> other.playerStat; }

    int intValue;
    PlayerStat playerStat;
    std::string playerStatString;
};

inline namespace QuestSystem {

/// The signed-in player's lifetime counts, by which the server measures the quests. PlayerStatisticsComponent feeds it.
class PlayerStatistics : public Singleton<PlayerStatistics> {
public:
    /// Counts nothing offline, in custom and tournament matches, or while several players share the device.
    void IncreaseStat(PlayerStat stat, int amount);

    /// Adds a zero for each key that has no item, and sorts by key.
    const std::vector<PlayerStatItem>& PreparePlayerStats();

    /// Both give 0 for a key without an item.
    int GetIntValue(PlayerStat stat) const;
    int GainedInThisMatch(PlayerStat stat) const;

    /// The index of the key's first item, or -1.
    static int FindPlayerStatItem(PlayerStat stat, const std::vector<PlayerStatItem>& list);

    /// Forgets every count, as for another account.
    void Clear();

    /// Takes the stored items in their order, one for each key, and then zeros for the other keys.
    void Load(const services::StoredStats& stored);
    bool IsLoaded() const { return loaded_; }

    services::StoredStats ToStored() const;

    /// Sends nothing before a Load: it would replace the stored counts with zeros.
    void SendToPlayfab();

    std::vector<PlayerStatItem> playerStats;
    /// As they stood when the latest match started.
    std::vector<PlayerStatItem> preGamePlayerStats;

private:
    void AddMissingKeys();

    bool loaded_ = false;
};

}  // namespace QuestSystem
}  // namespace fizzwick
