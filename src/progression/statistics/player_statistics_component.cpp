#include "progression/statistics/player_statistics_component.h"

#include "backend/play_fab_manager.h"
#include "framework/core/events.h"
#include "framework/session/match_game.h"
#include "progression/statistics/player_statistics.h"

namespace fizzwick {
namespace {

using namespace Simulation;

constexpr std::pair<AssetRefPowerUpData, PlayerStat> kPowerUpStats[] = {
    {kAddCapacity, PlayerStat::CapacityCollected},
    {kAddRange, PlayerStat::RangeCollected},
    {kAddSpeed, PlayerStat::SpeedCollected},
};

constexpr std::pair<AssetRefAbilityData, PlayerStat> kAbilityStats[] = {
    {kStunAbility, PlayerStat::StunsAbilitiesUsed},          {kShieldAbility, PlayerStat::ShieldAbilitiesUsed},
    {kKickAbility, PlayerStat::KickAbilitiesUsed},           {kRemoteAbility, PlayerStat::RemoteBombAbilitiesUsed},
    {kTriggerAbility, PlayerStat::TriggerBombAbilitiesUsed}, {kBuildAbility, PlayerStat::BuildAbilitiesUsed},
    {kJumpAbility, PlayerStat::JumpAbilitiesUsed},           {kGhostAbility, PlayerStat::GhostAbilitiesUsed},
};

void Count(PlayerStat stat, int amount = 1) {
    PlayerStatistics::Instance()->IncreaseStat(stat, amount);
}

/// False when the table has no statistic for that asset.
bool CountFrom(const auto& table, const auto& asset) {
    for (const auto& [key, stat] : table) {
        if (key != asset) continue;
        Count(stat);
        return true;
    }
    return false;
}

bool CheckIfLocal(EntityRefVuzoraVad man) {
    const VuzoraVad* robot = CurrentFrame().GetVuzoraVad(man);
    return robot && IsLocalPlayer(robot->Player());
}

void CountBomb(const Bomb& bomb, PlayerStat any, PlayerStat remote, PlayerStat trigger) {
    Count(any);
    switch (bomb.ViewTemplate) {
        case ViewTemplate::Bomb: break;
        case ViewTemplate::RemoteBomb: Count(remote); break;
        case ViewTemplate::TriggerBomb: Count(trigger); break;
        default: LogInfo("BombType is not covered");
    }
}

}  // namespace

void PlayerStatisticsComponent::OnEnable() {
    Listen(PlayFabManager::Instance()->OnPlayerInitialized, &PlayerStatisticsComponent::GetPlayerStats);
    Events& events = *Events::Instance();
    Listen(events.OnRoomLeft, &PlayerStatisticsComponent::SendToPlayfab);
    Listen(events.OnMatchGameStarted, &PlayerStatisticsComponent::OnMatchGameStarted);
    Listen(events.OnPlayerDied, &PlayerStatisticsComponent::PlayerDied);
    Listen(events.OnQuestCompleted, [] { Count(PlayerStat::QuestsCompleted); });
    ListenToMatches();
}

void PlayerStatisticsComponent::ListenToMatches() {
    Listen(SimulationEvent<EventRoundFinished>(), &PlayerStatisticsComponent::RoundFinished);
    Listen(SimulationEvent<EventPowerUpCollected>(), OnPowerUpCollected);
    Listen(SimulationEvent<EventKillWithBomb>(), OnKillWithBomb);
    Listen(SimulationEvent<EventAbilityActivated>(), OnAbilityActivated);
    Listen(SimulationEvent<EventBombPlaced>(), [](const EventBombPlaced& e) {
        const Bomb* bomb = CurrentFrame().GetBomb(e.bomb);
        if (bomb && CheckIfLocal(bomb->Fields.Owner)) Count(PlayerStat::BombsPlaced);
    });
    Listen(SimulationEvent<EventVerizivodStunned>(), [](const EventVerizivodStunned& e) {
        if (CheckIfLocal(e.stunningMan)) Count(PlayerStat::FizzwickStunned);
    });
    Listen(SimulationEvent<EventBlockDestroyed>(), [](const EventBlockDestroyed& e) {
        if (CheckIfLocal(e.destroyedBy)) Count(PlayerStat::BlocksDestroyed);
    });
}

void PlayerStatisticsComponent::GetPlayerStats() {
    if (PlayFabManager::Instance()->IsOfflineMode) return;
    PlayerStatistics::Instance()->Clear();
    PlayFabManager::Instance()->GetPlayerStats({this, [](const std::optional<services::StoredStats>& stored) {
                                                    PlayerStatistics::Instance()->Load(
                                                        stored.value_or(services::StoredStats{}));
                                                }});
}

void PlayerStatisticsComponent::SendToPlayfab() {
    PlayerStatistics& statistics = *PlayerStatistics::Instance();
    statistics.IsLoaded() ? statistics.SendToPlayfab() : GetPlayerStats();
}

void PlayerStatisticsComponent::OnMatchGameStarted() {
    PlayerStatistics& statistics = *PlayerStatistics::Instance();
    statistics.preGamePlayerStats = statistics.playerStats;
    playerDied_ = false;
    killsCounted_ = 0;
}

void PlayerStatisticsComponent::PlayerDied(int rank, int killCount) {
    playerDied_ = true;
    IncreaseRankStats(rank);
    CountKills(killCount);
    Count(PlayerStat::Deaths);
}

void PlayerStatisticsComponent::RoundFinished(const EventRoundFinished& e) {
    const bool survived = !std::exchange(playerDied_, false);
    if (RunningGame()->LocalPlayers().empty()) return;
    const PlayerRef player = RunningGame()->LocalPlayers().front();
    if (e.Winner == player) {
        Count(PlayerStat::RoundsWon);
        if (e.GameOver) Count(PlayerStat::MatchesWon);
        if (e.GameOver && survived) IncreaseRankStats(1);
    }
    if (e.GameOver) Count(PlayerStat::MatchesPlayed);
    if (survived) CountKills(e.ScoreContainer.Data(player).KillCount);
}

void PlayerStatisticsComponent::CountKills(int killCount) {
    Count(PlayerStat::FizzwickKilled, killCount - std::exchange(killsCounted_, killCount));
}

// The places count as "second or better" and "third or better".
void PlayerStatisticsComponent::IncreaseRankStats(int rank) {
    if (rank >= 1 && rank <= 2) Count(PlayerStat::Finished2nd);
    if (rank >= 1 && rank <= 3) Count(PlayerStat::Finished3rd);
    Count(PlayerStat::RoundsPlayed);
}

void PlayerStatisticsComponent::OnPowerUpCollected(const EventPowerUpCollected& e) {
    if (!CheckIfLocal(e.Man)) return;
    Count(PlayerStat::PickupsCollected);
    if (!CountFrom(kPowerUpStats, e.PowerUpData)) LogInfo("power up type is not covered");
}

void PlayerStatisticsComponent::OnKillWithBomb(const EventKillWithBomb& e) {
    using enum PlayerStat;
    const Bomb* bomb = CurrentFrame().GetBomb(e.Bomb);
    if (!bomb) return;
    if (CheckIfLocal(bomb->Fields.Owner)) CountBomb(*bomb, KillsWithBomb, KillsWithRemoteBomb, KillsWithTriggerBomb);
    if (CheckIfLocal(e.victim)) CountBomb(*bomb, DiedToBomb, DiedToRemoteBomb, DiedToTriggerBomb);
}

void PlayerStatisticsComponent::OnAbilityActivated(const EventAbilityActivated& e) {
    if (!CheckIfLocal(e.Man)) return;
    // An ability whose asset is missing was still used; it is named by its id.
    const AbilityData* ability = CurrentFrame().Find(e.AbilityData);
    const std::string name = ability ? ability->Guid : std::to_string(e.AbilityData.Id);
    LogInfo("{}", name);
    Count(PlayerStat::AbilitiesUsed);
    if (!CountFrom(kAbilityStats, e.AbilityData) && e.AbilityData != kDummyAbility) {
        LogError("[PlayerStatisticsComponent] ability \"{}\" does not trigger a stats event!", name);
    }
}

}  // namespace fizzwick
