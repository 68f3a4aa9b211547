/*
 * Builds a match configuration from a map preset and the balance data. BuildRuntimeConfig fills it
 * part by part and turns floats into fixed-point numbers on the way. The result has no seed and no
 * bot numbers yet; SetSeed adds both in a separate step, once the number of players is known.
 * Missing upgrade data or a number that does not fit throws, while a missing sudden death entry
 * falls back to no pause.
 */
#include "simulation/setup/match_setup.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "lockstep/rng_session.h"
#include "simulation/assets/settings.h"

namespace fizzwick::Simulation {
namespace {

// Bot numbers run from 0 to 60. As none is given twice, this is also the largest number of
// players.
constexpr int kBotNumbers = 61;

/// Title data is cut off towards zero, not rounded.
FP ToFP(float value) {
    const double raw = static_cast<double>(value) * FP::kRawOne;
    // Written as a negation so that NaN, for which every comparison is false, is refused too. The
    // limit comes before the cast because converting a double beyond the range of int64_t is
    // undefined.
    if (!(std::abs(raw) < 0x1p63)) throw Error("{} overflows a fixed-point number", value);
    // The cast drops the fraction: a raw 6553.6 becomes 6553, and -6553.6 becomes -6553.
    return FP::FromRaw(static_cast<int64_t>(raw));
}

// Every row type must have Level and Cooldown; the other columns are copied only where the row
// declares them. Renaming such a field in a row type therefore still compiles, but the column is
// silently left at its default.
template <class Row>
Row ConvertRow(const UpgradeData& data) {
    Row row;
    row.Level = data.Level;
    row.Cooldown = ToFP(data.Cooldown);
    if constexpr (requires { row.Duration; }) row.Duration = ToFP(data.Duration);
    if constexpr (requires { row.Anticipation; }) row.Anticipation = ToFP(data.Anticipation);
    if constexpr (requires { row.DashSpeed; }) row.DashSpeed = ToFP(data.DashSpeed);
    if constexpr (requires { row.BombSpeed; }) row.BombSpeed = ToFP(data.BombSpeed);
    if constexpr (requires { row.StunDuration; }) row.StunDuration = ToFP(data.StunDuration);
    if constexpr (requires { row.Delay; }) row.Delay = ToFP(data.Delay);
    return row;
}

template <class Row>
void ConvertAbilityData(const MatchBalance& balance, std::string_view guid, std::vector<Row>& rows) {
    const auto entry = std::ranges::find_if(balance.upgrades, [&](const auto& other) { return other.first == guid; });
    // An ability without an entry stops the setup, whereas an entry with an empty list passes and
    // adds no rows.
    if (entry == balance.upgrades.end()) throw Error("There is no upgrade data for \"{}\"", guid);
    // Rows are appended in the order of the data, so the target list has to start out empty.
    for (const UpgradeData& data : entry->second) rows.push_back(ConvertRow<Row>(data));
}

// The row type follows from the target list, but nothing ties a GUID to its list: a wrong pair
// would compile and give an ability the values of another.
void SetUpgrades(RuntimeConfig& config, const MatchBalance& balance) {
    ConvertAbilityData(balance, kStunAbility.Guid, config.StunUpgrades);
    ConvertAbilityData(balance, kBuildAbility.Guid, config.BuildUpgrades);
    ConvertAbilityData(balance, kJumpAbility.Guid, config.JumpUpgrades);
    ConvertAbilityData(balance, kKickAbility.Guid, config.KickUpgrades);
    ConvertAbilityData(balance, kRemoteAbility.Guid, config.RemoteUpgrades);
    ConvertAbilityData(balance, kShieldAbility.Guid, config.ShieldUpgrades);
    ConvertAbilityData(balance, kTriggerAbility.Guid, config.TriggerUpgrades);
    ConvertAbilityData(balance, kGhostAbility.Guid, config.GhostUpgrades);
}

void SetArena(RuntimeConfig& config, const MapPreset& preset) {
    config.Map = preset.Guid;
    config.MapLayoutData = preset.MapLayoutData;
    config.GridWidth = preset.GridWidth;
    config.GridHeight = preset.GridHeight;
    config.RoundTimeInSec = preset.RoundTime;
    config.NormalBlockSpawnChance = preset.NormalBlockSpawnChance;
    config.WinsRequired = preset.WinsRequired;
    config.EnableBots = preset.EnableBots;
    config.EnableDeathPinata = preset.EnableDeathPinata;
    config.EnableAbilities = preset.EnableAbilities;
    config.EnableDraws = preset.EnableDraws;
    config.CanSpawnAbilities = preset.CanSpawnAbilities;
    config.AbilityDropChance = preset.AbilitySpawnChance;
}

// Switches and chances belong to the map, while the caps come from the balance and are the same on
// every map.
RuntimeConfig::PowerUpData PowerUpRules(const MapPreset& preset, const PowerUpConfig& caps) {
    return {.DestroyPowerups = preset.DestroyItems,
            .AlwaysSpawnPowerUps = preset.AlwaysSpawnItems,
            .EnableSpeedPowerUp = preset.EnableSpeed,
            .EnableBombRangePowerUp = preset.EnableBombRange,
            .EnableBombCapacityPowerUp = preset.EnableBombCapacity,
            .ItemChanceBombRange = preset.ItemChanceBombRange,
            .ItemChanceBombCapacity = preset.ItemChanceBombCapacity,
            .ItemChanceIncreaseSpeed = preset.ItemChanceSpeed,
            .BombCapacityCap = caps.BombCapacityCap,
            .BombRangeCap = caps.BombRangeCap,
            .SpeedCap = caps.SpeedCap};
}

/// The modes that are played on arenas of any size go by the mode which that size belongs to.
std::string SuddenDeathKey(GameMode mode, CustomArenaType arenaType) {
    // A Ranked match on a Small arena looks up "Brawl" and on a Medium one "Rumble", whereas
    // Battle Royale looks up its own name whatever the arena.
    if (mode != GameMode::Custom && mode != GameMode::Tournament && mode != GameMode::Ranked) return EnumName(mode);
    if (arenaType == CustomArenaType::Small) return "Brawl";
    if (arenaType == CustomArenaType::Medium) return "Rumble";
    LogError("[Config] SuddenDeathConfig - Unhandled arena type: {}", EnumName(arenaType));
    return "";
}

void SetSuddenDeath(RuntimeConfig& config, CustomArenaType arenaType, const MatchBalance& balance) {
    const auto entry = balance.suddenDeath.find(SuddenDeathKey(config.GameMode, arenaType));
    // The fallback spells out -1 because a default SuddenDeathConfig has radius 0, which is a real
    // radius and would not turn the pause off.
    const SuddenDeathConfig pause = entry == balance.suddenDeath.end() ? SuddenDeathConfig{-1, 0} : entry->second;
    config.SuddenDeathPauseRadius = pause.SuddenDeathPauseRadius;
    config.SuddenDeathPauseDuration = pause.SuddenDeathPauseDuration;
}

RuntimeConfig::BattleRoyaleData ZoneRules(const BattleRoyaleConfig& zone) {
    RuntimeConfig::BattleRoyaleData rules{.ZoneRadius = zone.ZoneRadius,
                                          .ZoneEndRadius = zone.ZoneEndRadius,
                                          .AbilityEquipTime = ToFP(zone.AbilityEquipTime),
                                          .AbilityUseThreshold = ToFP(zone.AbilityUseThreshold),
                                          .PauseDuration = zone.PauseDuration};
    // Converted one by one in order, since a speed belongs to the radius at the same index.
    std::ranges::transform(zone.ZoneSpeed, std::back_inserter(rules.ZoneSpeed), ToFP);
    return rules;
}

}  // namespace

RuntimeConfig BuildRuntimeConfig(GameMode mode, const MapPreset& preset, const MatchBalance& balance, bool isLocal) {
    RuntimeConfig config;
    config.GameMode = mode;
    config.IsLocalGame = isLocal;
    // Counts only online, where it takes one slot away from the bombers.
    config.SpectatorCount = 1;
    config.SimulationConfig = kSimulationConfig.Guid;
    config.RecordingFlags = RecordingFlags::Default;
    SetArena(config, preset);
    config.PowerUpConfig = PowerUpRules(preset, balance.powerUps);
    SetUpgrades(config, balance);
    // Reads config.GameMode, so the mode has to be set before this.
    SetSuddenDeath(config, preset.ArenaType, balance);
    // Filled in for every mode, because the ability pick-up times in it apply outside Battle
    // Royale too.
    config.BattleRoyaleConfig = ZoneRules(balance.battleRoyale);
    return config;
}

void SetSeed(RuntimeConfig& config, int seed, int playerCount) {
    // Without this limit the loop below would never end, as it could not find a 62nd distinct
    // number.
    if (playerCount > kBotNumbers) throw Error("There are no bot numbers for {} players", playerCount);
    config.Seed = seed;
    std::vector<int32_t>& numbers = config.BotRandomNumbers;
    // Makes a second call replace the numbers of the first instead of adding to them.
    numbers.clear();
    lockstep::RNGSession random(seed);
    while (std::ssize(numbers) < playerCount) {
        const int number = random.Next(0, kBotNumbers);
        // Repeats are drawn again: 7, 7, 12 gives 7, 12. The same seed yields the same list, and a
        // smaller player count yields the beginning of it.
        if (std::ranges::find(numbers, number) == numbers.end()) numbers.push_back(number);
    }
}

}  // namespace fizzwick::Simulation
