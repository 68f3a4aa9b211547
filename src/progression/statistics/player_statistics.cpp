#include "progression/statistics/player_statistics.h"

#include <algorithm>

#include "backend/play_fab_manager.h"
#include "base/enum_names.h"
#include "base/sorting.h"
#include "framework/core/events.h"
#include "framework/records/local_players.h"

namespace fizzwick {
namespace {

bool PlayCounts() {
    if (PlayFabManager::Instance()->IsOfflineMode || LocalPlayers::Current().Players.size() > 1) return false;
    const GameplayStatus status = Events::Instance()->GetGameplayStatus();
    return status != GameplayStatus::Custom && status != GameplayStatus::Tournament;
}

int ValueIn(const std::vector<PlayerStatItem>& list, PlayerStat stat) {
    const int index = PlayerStatistics::FindPlayerStatItem(stat, list);
    return index < 0 ? 0 : list[index].intValue;
}

std::vector<services::StoredStat> Stored(const std::vector<PlayerStatItem>& list) {
    std::vector<services::StoredStat> stored;
    stored.reserve(list.size());
    for (const PlayerStatItem& item : list) stored.push_back({item.intValue, item.playerStatString});
    return stored;
}

}  // namespace

PlayerStatItem::PlayerStatItem(PlayerStat key, int value)
    : intValue(value), playerStat(key), playerStatString(EnumName(key)) {}

PlayerStatItem::PlayerStatItem(const services::StoredStat& stored)
    : intValue(stored.intValue),
      playerStat(ParseEnum<PlayerStat>(stored.playerStatString).value_or(PlayerStat::UselessStat)),
      playerStatString(stored.playerStatString) {}

void PlayerStatistics::IncreaseStat(PlayerStat stat, int amount) {
    const int index = FindPlayerStatItem(stat, playerStats);
    if (index >= 0 && PlayCounts()) playerStats[index].intValue += amount;
}

const std::vector<PlayerStatItem>& PlayerStatistics::PreparePlayerStats() {
    AddMissingKeys();
    StableSortBy(playerStats, &PlayerStatItem::playerStat);
    return playerStats;
}

int PlayerStatistics::GetIntValue(PlayerStat stat) const {
    return ValueIn(playerStats, stat);
}

int PlayerStatistics::GainedInThisMatch(PlayerStat stat) const {
    return ValueIn(playerStats, stat) - ValueIn(preGamePlayerStats, stat);
}

// A loaded list keeps the stored order, which need not be the order of the keys: a search that halves it would miss.
int PlayerStatistics::FindPlayerStatItem(PlayerStat stat, const std::vector<PlayerStatItem>& list) {
    const auto found = std::ranges::find(list, stat, &PlayerStatItem::playerStat);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void PlayerStatistics::Clear() {
    playerStats.clear();
    preGamePlayerStats.clear();
    loaded_ = false;
}

void PlayerStatistics::Load(const services::StoredStats& stored) {
    Clear();
    for (const services::StoredStat& entry : stored.playerStats) {
        PlayerStatItem item(entry);
        if (FindPlayerStatItem(item.playerStat, playerStats) < 0) playerStats.push_back(std::move(item));
    }
    AddMissingKeys();
    loaded_ = true;
}

// Only the keys that have no item: a second item of a key would be stored, and sent, beside the first.
void PlayerStatistics::AddMissingKeys() {
    for (const EnumMember& member : EnumMembers<PlayerStat>()) {
        const auto key = static_cast<PlayerStat>(member.value);
        if (FindPlayerStatItem(key, playerStats) < 0) playerStats.emplace_back(key, 0);
    }
}

services::StoredStats PlayerStatistics::ToStored() const {
    return {Stored(playerStats), Stored(preGamePlayerStats)};
}

void PlayerStatistics::SendToPlayfab() {
    if (loaded_) PlayFabManager::Instance()->SendPlayerStats(ToStored());
}

}  // namespace fizzwick
