#pragma once

#include "engine/scene.h"

namespace fizzwick {

namespace Simulation {
struct EventAbilityActivated;
struct EventKillWithBomb;
struct EventPowerUpCollected;
struct EventRoundFinished;
}  // namespace Simulation

/// Counts what the local player does into PlayerStatistics. It loads them after signing in, and sends them whenever a
/// room is left.
class PlayerStatisticsComponent : public Component {
    void OnEnable() override;
    void ListenToMatches();
    void GetPlayerStats();
    void SendToPlayfab();
    void OnMatchGameStarted();
    void PlayerDied(int rank, int killCount);
    void RoundFinished(const Simulation::EventRoundFinished& e);
    void CountKills(int killCount);
    static void IncreaseRankStats(int rank);
    static void OnPowerUpCollected(const Simulation::EventPowerUpCollected& e);
    static void OnKillWithBomb(const Simulation::EventKillWithBomb& e);
    static void OnAbilityActivated(const Simulation::EventAbilityActivated& e);

    /// In this round.
    bool playerDied_ = false;
    /// The simulation's kill count runs through the whole match; this much of it is in the statistics.
    int killsCounted_ = 0;
};

}  // namespace fizzwick
