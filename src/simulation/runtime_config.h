#pragma once

// The configuration of a match. It is built before the match, travels as bytes, and never changes while it runs.

#include <string>
#include <vector>

#include "base/bytes.h"
#include "lockstep/session_config.h"
#include "simulation/abilities/upgrade_rows.h"
#include "simulation/grid/cell.h"

namespace fizzwick::Simulation {

using lockstep::RecordingFlags;

enum class GameMode : int32_t { Brawl, BattleRoyale, Custom, Rumble, Tournament, Ranked, Quickplay, Tutorial };

struct RuntimeConfig {
    static constexpr size_t kMaxBytes = 65536;

    struct PowerUpData {
        /// Flames burn power-ups.
        bool DestroyPowerups = false;
        bool AlwaysSpawnPowerUps = false;
        bool EnableSpeedPowerUp = false;
        bool EnableBombRangePowerUp = false;
        bool EnableBombCapacityPowerUp = false;
        /// Fractions of 1.
        FP ItemChanceBombRange;
        FP ItemChanceBombCapacity;
        FP ItemChanceIncreaseSpeed;
        /// How many of a kind take effect in a round; 0 or less for no limit.
        int32_t BombCapacityCap = 0;
        int32_t BombRangeCap = 0;
        int32_t SpeedCap = 0;

        bool AllPowerUpsDisabled() const {
            return !EnableSpeedPowerUp && !EnableBombRangePowerUp && !EnableBombCapacityPowerUp;
        }

        void Describe(auto& field) {
            field("DestroyPowerups", DestroyPowerups);
            field("AlwaysSpawnPowerUps", AlwaysSpawnPowerUps);
            field("EnableSpeedPowerUp", EnableSpeedPowerUp);
            field("EnableBombRangePowerUp", EnableBombRangePowerUp);
            field("EnableBombCapacityPowerUp", EnableBombCapacityPowerUp);
            field("ItemChanceBombRange", ItemChanceBombRange);
            field("ItemChanceBombCapacity", ItemChanceBombCapacity);
            field("ItemChanceIncreaseSpeed", ItemChanceIncreaseSpeed);
            field("BombCapacityCap", BombCapacityCap);
            field("BombRangeCap", BombRangeCap);
            field("SpeedCap", SpeedCap);
        }
    };

    struct BattleRoyaleData {
        /// The first radius, then those at which the speed changes.
        std::vector<int32_t> ZoneRadius;
        /// Seconds a step, one for each radius.
        std::vector<FP> ZoneSpeed;
        int32_t ZoneEndRadius = 0;
        /// On an ability pick-up, in every mode: a hold this long swaps, and a press up to the threshold uses.
        FP AbilityEquipTime;
        FP AbilityUseThreshold;
        int32_t PauseDuration = 0;

        void Describe(auto& field) {
            field("ZoneRadius", ZoneRadius);
            field("ZoneSpeed", ZoneSpeed);
            field("ZoneEndRadius", ZoneEndRadius);
            field("AbilityEquipTime", AbilityEquipTime);
            field("AbilityUseThreshold", AbilityUseThreshold);
            field("PauseDuration", PauseDuration);
        }
    };

    Simulation::GameMode GameMode{};
    int32_t GridWidth = 13;
    int32_t GridHeight = 11;
    /// Empty for a generated grid.
    std::vector<MapLayoutCell> MapLayoutData;
    /// For each player index: the bot's name, and with Seed the seed of the bomber's own generator.
    std::vector<int32_t> BotRandomNumbers;
    /// In percent.
    int32_t NormalBlockSpawnChance = 30;
    int32_t WinsRequired = 3;
    bool EnableBots = true;
    bool EnableDeathPinata = true;
    bool EnableAbilities = true;
    /// 0 or less for no sudden death.
    int32_t RoundTimeInSec = 120;
    bool IsLocalGame = false;
    bool EnableDraws = true;
    bool CanSpawnAbilities = false;
    FP AbilityDropChance = FP::FromRaw(3275);
    int32_t SpectatorCount = 0;
    /// -1 for no pause.
    int32_t SuddenDeathPauseRadius = 0;
    int32_t SuddenDeathPauseDuration = 0;
    PowerUpData PowerUpConfig{};
    BattleRoyaleData BattleRoyaleConfig{};
    std::vector<StunUpgradeData> StunUpgrades;
    std::vector<TriggerUpgradeData> TriggerUpgrades;
    std::vector<BuildUpgradeData> BuildUpgrades;
    std::vector<JumpUpgradeData> JumpUpgrades;
    std::vector<KickUpgradeData> KickUpgrades;
    std::vector<RemoteUpgradeData> RemoteUpgrades;
    std::vector<ShieldUpgradeData> ShieldUpgrades;
    std::vector<GhostUpgradeData> GhostUpgrades;
    int32_t Seed = 0;
    /// The GUIDs of a MapAsset and of a SimulationConfig.
    std::string Map;
    std::string SimulationConfig;
    Simulation::RecordingFlags RecordingFlags{};

    /// Throws Error beyond kMaxBytes.
    Bytes ToByteArray() const;
    /// Throws FormatError for bytes that end early or hold values beyond all reason.
    static RuntimeConfig FromByteArray(ByteView bytes);

    /// How many bombers a session with this many player slots has.
    int GetPlayerCount(int sessionPlayerCount) const;

    /// Throws FormatError unless the rules can run a session of this many player slots on it.
    void CheckPlayable(int sessionPlayerCount) const;

    std::string Dump() const;

    void Describe(auto& field) {
        field("Seed", Seed);
        field("Map", Map);
        field("SimulationConfig", SimulationConfig);
        field("RecordingFlags", RecordingFlags);
        field("GameMode", GameMode);
        field("GridWidth", GridWidth);
        field("GridHeight", GridHeight);
        field("MapLayoutData", MapLayoutData);
        field("BotRandomNumbers", BotRandomNumbers);
        field("NormalBlockSpawnChance", NormalBlockSpawnChance);
        field("WinsRequired", WinsRequired);
        field("EnableBots", EnableBots);
        field("EnableDeathPinata", EnableDeathPinata);
        field("EnableAbilities", EnableAbilities);
        field("RoundTimeInSec", RoundTimeInSec);
        field("IsLocalGame", IsLocalGame);
        field("EnableDraws", EnableDraws);
        field("CanSpawnAbilities", CanSpawnAbilities);
        field("AbilityDropChance", AbilityDropChance);
        field("SpectatorCount", SpectatorCount);
        field("SuddenDeathPauseRadius", SuddenDeathPauseRadius);
        field("SuddenDeathPauseDuration", SuddenDeathPauseDuration);
        field("PowerUpConfig", PowerUpConfig);
        field("BattleRoyaleConfig", BattleRoyaleConfig);
        field("StunUpgrades", StunUpgrades);
        field("TriggerUpgrades", TriggerUpgrades);
        field("BuildUpgrades", BuildUpgrades);
        field("JumpUpgrades", JumpUpgrades);
        field("KickUpgrades", KickUpgrades);
        field("RemoteUpgrades", RemoteUpgrades);
        field("ShieldUpgrades", ShieldUpgrades);
        field("GhostUpgrades", GhostUpgrades);
    }
};

}  // namespace fizzwick::Simulation
