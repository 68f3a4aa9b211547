#pragma once

// The values that the backend's title data contributes to every match. The files under assets/balance/ hold them, each
// named for its key.

#include <map>
#include <string>
#include <vector>

#include "base/json_record.h"

namespace fizzwick::Simulation {

/// One level of one ability. An ability uses only some of the columns; the others are 0.
struct UpgradeData {
    int Level = 0;
    float Cooldown = 0;
    float Duration = 0;
    float Anticipation = 0;
    float DashSpeed = 0;
    int MinPlayerLevel = 0;
    int Cost = 0;
    float BombSpeed = 0;
    float StunDuration = 0;
    float Delay = 0;

    void Members(JsonMembers& member);
};

struct PowerUpConfig {
    int BombCapacityCap = 0;
    int BombRangeCap = 0;
    int SpeedCap = 0;

    void Members(JsonMembers& member);
};

struct SuddenDeathConfig {
    int SuddenDeathPauseRadius = 0;
    int SuddenDeathPauseDuration = 0;

    void Members(JsonMembers& member);
};

struct BattleRoyaleConfig {
    std::vector<int> ZoneRadius;
    std::vector<float> ZoneSpeed;
    int ZoneEndRadius = 0;
    float AbilityEquipTime = 0;
    float AbilityUseThreshold = 0;
    int PauseDuration = 0;

    void Members(JsonMembers& member);
};

struct MatchBalance {
    /// By ability GUID.
    OrderedMap<std::vector<UpgradeData>> upgrades;
    PowerUpConfig powerUps;
    /// By the name of a game mode.
    std::map<std::string, SuddenDeathConfig> suddenDeath;
    BattleRoyaleConfig battleRoyale;

    /// As the game ships it.
    static MatchBalance Load();
};

}  // namespace fizzwick::Simulation
