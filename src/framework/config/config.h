#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render.h"
#include "framework/assets/asset_wrappers.h"
#include "framework/config/mode_config.h"
#include "framework/core/singleton.h"
#include "framework/records/bot_colors.h"
#include "framework/util/serializable_dictionary.h"
#include "framework/util/vector2i.h"
#include "simulation/setup/match_balance.h"

namespace fizzwick::inline Brackwen::inline Framework {

struct AbilityConfig {
    /// In a scene file, just the ability's GUID.
    static AbilityConfig Parse(std::string_view guid) { return {ParseField<const AbilityDataAsset*>(guid)}; }

    const AbilityDataAsset* Asset = nullptr;
    /// Allowed in the match that is being set up.
    bool Enabled = true;
    /// The player level that unlocks it, from the title data.
    int Level = 0;
};

/// Each ability's levels, from the title data.
struct AbilityUpgradeData {
    /// Null for an ability that has none.
    const std::vector<Simulation::UpgradeData>* Find(std::string_view guid) const;

    OrderedMap<std::vector<Simulation::UpgradeData>> Upgrades;
};

struct SerializableIntSpritePair {
    void Describe(Fields& fields);

    int id = 0;
    Sprite sprite;
};

/// The game's settings, from assets/managers/config.xml, and the configuration of the next or running match.
class Config : public SceneSingleton<Config> {
public:
    // Preferences that hold the version of what is stored, and the versions that this game expects.
    static constexpr std::string_view BindingVersionKey = "BindingVersion";
    static constexpr int CurrentBindingVersion = 2;
    static constexpr std::string_view PrivacyPolicyVersionKey = "PrivacyPolicyVersion";
    static constexpr int CurrentPrivacyPolicyVersion = 1;
    static constexpr std::string_view CinematicVersionKey = "CinematicVersion";
    static constexpr int CurrentCinematicVersion = 1;
    static constexpr std::string_view GraphicsSettingsVersionKey = "GraphicsSettingsVersion";
    static constexpr int CurrentGraphicsSettingsVersion = 2;

    using TutorialPresetDictionary = SerializableDictionary<int, const MapPreset*>;

    /// What a match may leave to the defaults, in place of its preset's values.
    struct Defaults {
        /// 15 by 15.
        bool gridSize = false;
        /// All three kinds, by this Config's chances.
        bool powerUps = false;
        bool abilitySpawnChance = false;
    };

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { tutorialPresets.OnAfterDeserialize(); }

    /// Only clients with the same text meet.
    static std::string GetConnectionVersion();

    // The configuration of a match, in config_builder.cpp.

    /// Builds it with a new seed, raises OnGameModeSet and allows the preset's abilities. When the title data is not
    /// fit for that, it logs why and changes nothing.
    void SetRuntimeConfig(GameMode gameMode, const MapPreset& preset, bool isLocal);
    void SetRuntimeConfig(GameMode gameMode, MapPreset preset, bool isLocal, Defaults defaults);

    /// The same on a random arena of that mode. False, with an error, when the mode has none.
    bool SetRandomRuntimeConfig(GameMode gameMode, bool isLocal = false);

    /// Adopts a room's as it is.
    void SetRuntimeConfig(CustomArenaType arenaType, int playerCount, RuntimeConfig config);

    /// For each return to the menu. It also sets the gameplay status.
    void SetDefaultGameMode(bool localGame);

    /// After adopting a room's configuration: makes the gameplay status the one that goes with its mode.
    void SetStatusFromGameMode();

    /// Both reseed `Random::Shared()` with the match's seed.
    void UpdateRuntimeConfigSeed();
    void SetBotNumbers();

    // Lookups. The first two give null, with an error, when there is none.

    ModeConfig* GetModeConfig(GameMode mode);
    const MapPreset* GetDefaultMapPreset();

    /// Of the match's configuration, if there is one yet.
    std::optional<GameMode> CurrentGameMode() const;

    void SetAbilityState(std::string_view guid, bool enabled);
    void UpdateEnabledAbilities();

    /// "Bot" for an index that has no name.
    std::string GetRandomBotNameById(int index) const;
    std::string GetRandomBotName() const;

    /// The first base colour from `current` on that no local player wears. `checkonline` lets `current` itself pass.
    int GetNextRandomBotColor(int current, bool checkonline) const;

    /// By the name of its file, which is a catalog item's ItemImageUrl. No sprite without one.
    Sprite FindShopImage(std::string_view name) const;

    /// Adds the PNG files of the folder AdvertisementBanners to CustomTextures.
    void LookForCustomAdvertisements();

    /// Of the area around the local robot in which the simulation predicts.
    float CullingRadius = 10;
    Vector2i BaseScreenSize{1280, 720};
    bool DevOnlyNetwork = false;
    int TutorialPhase = 0;
    TutorialPresetDictionary tutorialPresets;
    GameMode DefaultGameMode = GameMode::Brawl;
    std::vector<ModeConfig> ModeConfigs;

    /// The first of each is the default.
    std::vector<BotBaseColor> botBaseColors;
    std::vector<BotEmissionColor> botEmissionColors;
    std::vector<std::string> BotNames;

    float DefaultBombRangeChance = 0;
    float DefaultBombCapacityChance = 0;
    float DefaultSpeedChance = 0;

    /// The title data replaces it with those that it names, in the order of their unlocking.
    std::vector<AbilityConfig> Abilities;
    const AbilityDataAsset* DummyAbility = nullptr;
    std::vector<const AbilityDataAsset*> EnabledAbilities;
    Framework::AbilityUpgradeData AbilityUpgradeData;

    /// In seconds. The first two hold where the title data gives 0.
    int MaxWaitTime = 0;
    int PlayerReadyTime = 3;
    int CustomRematchRoomTimeout = 0;

    /// Players up to this level get a room of their own, with bots.
    int BeginnerLevel = 2;
    int RoomTagCharacterCount = 0;
    int ShowTopXPlayers = 20;

    /// The volumes of a player who has not chosen any.
    float SFX = 0.5f;
    float Music = 0.5f;
    float Ambience = 0.5f;

    std::vector<Sprite> ShopImages;
    std::vector<SerializableIntSpritePair> SeasonPromoImages;
    /// For the arenas' billboards.
    std::vector<Texture> CustomTextures;

    std::optional<RuntimeConfig> CurrentRuntimeConfig;
    int CurrentPlayerCount = 0;
    CustomArenaType CurrentArenaType = CustomArenaType::Small;

private:
    void OnCreate() override;
    void OnStart() override;
    std::optional<RuntimeConfig> Build(GameMode gameMode, const MapPreset& preset, bool isLocal) const;
};

}  // namespace fizzwick::inline Brackwen::inline Framework
