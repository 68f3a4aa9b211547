// Config's part in making a match's configuration. The rules of the making are in simulation/setup/.

#include "engine/host.h"
#include "engine/scene.h"
#include "framework/config/config.h"
#include "framework/core/account.h"
#include "framework/core/events.h"
#include "simulation/setup/match_setup.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

using lockstep::FP;

constexpr int kDefaultGridSide = 15;
// Caps the player count that SetBotNumbers hands on: 4 stays 4, and 80 becomes 61.
constexpr int kBotNumbers = 61;

// Multiplies the clock's fields, each raised by one so that a zero field cannot turn the whole
// product into 0. At 13:05:09.250 that gives 251 * 10 * 6 * 14 = 210840. The day's last
// millisecond gives 1000 * 60 * 60 * 24 = 86400000, which fits an int.
int SeedFromClock() {
    const CalendarTime now = ToCalendar(Host::Current().LocalNow());
    return (now.millisecond + 1) * (now.second + 1) * (now.minute + 1) * (now.hour + 1);
}

}  // namespace

// Works on locals and returns the result, so a failure halfway leaves the Config untouched. The
// upgrades come from this Config, the rest of the balance from the account's titles.
std::optional<RuntimeConfig> Config::Build(GameMode gameMode, const MapPreset& preset, bool isLocal) const {
    // Used when there is no account; the balance then comes from a default TitleData.
    static const TitleData kNoTitles;
    const Account* account = Account::Find();
    const TitleData& data = account ? account->Titles() : kNoTitles;
    const Simulation::MatchBalance balance{.upgrades = AbilityUpgradeData.Upgrades,
                                           .powerUps = data.PowerUpConfig,
                                           .suddenDeath = data.SuddenDeathConfigs,
                                           .battleRoyale = data.BattleRoyaleConfig};
    try {
        RuntimeConfig config = Simulation::BuildRuntimeConfig(gameMode, preset, balance, isLocal);
        if (gameMode == GameMode::Tournament) config.SpectatorCount = data.TournamentConfig.SpectatorCount;
        if (Host::Current().IsMobile()) config.RecordingFlags = Simulation::RecordingFlags::None;
        return config;
    } catch (const Error& error) {
        // Nothing of a configuration that could not be finished is kept: the last one stays, whole.
        LogError("[Config] The title data is not fit for a match: {}", error.what());
        return std::nullopt;
    }
}

void Config::SetRuntimeConfig(GameMode gameMode, const MapPreset& preset, bool isLocal) {
    // Built before anything is announced or stored, so no subscriber hears of a mode whose
    // configuration failed.
    std::optional<RuntimeConfig> config = Build(gameMode, preset, isLocal);
    if (!config) return;
    Events::Instance()->FireOnGameModeSet(gameMode);
    SetRuntimeConfig(preset.ArenaType, preset.PlayerCount, std::move(*config));
    // Must follow the call above: it writes the seed into the stored configuration and uses the
    // stored player count.
    UpdateRuntimeConfigSeed();
    for (AbilityConfig& ability : Abilities) {
        // The preset alone decides: an ability that it does not list is switched off, even if it
        // was on before. Asset must not be null here.
        ability.Enabled = std::ranges::count(preset.EnabledAbilities, ability.Asset->Guid) > 0;
    }
    UpdateEnabledAbilities();
}

// Takes the preset by value, so the changes stay in this copy and the shared preset keeps its
// rules.
void Config::SetRuntimeConfig(GameMode gameMode, MapPreset preset, bool isLocal, Defaults defaults) {
    if (defaults.gridSize) preset.GridWidth = preset.GridHeight = kDefaultGridSide;
    if (defaults.abilitySpawnChance) preset.AbilitySpawnChance = RuntimeConfig().AbilityDropChance;
    if (defaults.powerUps) {
        preset.DestroyItems = preset.AlwaysSpawnItems = false;
        preset.EnableSpeed = preset.EnableBombRange = preset.EnableBombCapacity = true;
        preset.ItemChanceBombRange = FP::FromFloat(DefaultBombRangeChance);
        preset.ItemChanceBombCapacity = FP::FromFloat(DefaultBombCapacityChance);
        preset.ItemChanceSpeed = FP::FromFloat(DefaultSpeedChance);
    }
    SetRuntimeConfig(gameMode, preset, isLocal);
}

// True says that a preset was found. If Build then fails, the previous configuration stays and the
// result is still true.
bool Config::SetRandomRuntimeConfig(GameMode gameMode, bool isLocal) {
    ModeConfig* mode = GetModeConfig(gameMode);
    const MapPreset* preset = mode ? mode->GetRandomPreset() : nullptr;
    if (preset) SetRuntimeConfig(gameMode, *preset, isLocal);
    return preset != nullptr;
}

// Neither reseeds nor touches the abilities, so the seed that came with a room's configuration is
// kept.
void Config::SetRuntimeConfig(CustomArenaType arenaType, int playerCount, RuntimeConfig config) {
    CurrentPlayerCount = playerCount;
    CurrentArenaType = arenaType;
    CurrentRuntimeConfig = std::move(config);
}

void Config::SetDefaultGameMode(bool localGame) {
    const MapPreset* preset = GetDefaultMapPreset();
    if (!preset) return;
    // Set before the configuration, so that subscribers of OnGameModeSet already find the new
    // status.
    Events::Instance()->SetGameplayStatus(GetModeConfig(DefaultGameMode)->GameplayStatus);
    SetRuntimeConfig(DefaultGameMode, *preset, localGame);
}

void Config::SetStatusFromGameMode() {
    const std::optional<GameMode> mode = CurrentGameMode();
    // An empty mode equals no entry, so without a configuration the status stays as it is.
    const auto found = std::ranges::find(ModeConfigs, mode, &ModeConfig::GameMode);
    if (found != ModeConfigs.end()) Events::Instance()->SetGameplayStatus(found->GameplayStatus);
    if (mode == GameMode::Custom) Events::Instance()->SetGameplayStatus(GameplayStatus::Custom);
}

void Config::UpdateRuntimeConfigSeed() {
    if (CurrentRuntimeConfig) {
        CurrentRuntimeConfig->Seed = SeedFromClock();
        LogInfo("updated seed: {}", CurrentRuntimeConfig->Seed);
    }
    SetBotNumbers();
}

void Config::SetBotNumbers() {
    if (!CurrentRuntimeConfig) return LogError("CurrentRuntimeConfig is null");
    // Later draws from the shared generator, such as GetRandomPreset's, therefore follow from the
    // match's seed.
    Random::Shared().Seed(CurrentRuntimeConfig->Seed);
    // The count may be a peer's word, from the room's properties.
    Simulation::SetSeed(*CurrentRuntimeConfig, CurrentRuntimeConfig->Seed, std::min(CurrentPlayerCount, kBotNumbers));
}

}  // namespace fizzwick::inline Brackwen::inline Framework
