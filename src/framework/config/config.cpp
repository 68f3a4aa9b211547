/*
 * Holds the game's settings as read from data and answers questions about them: modes, maps,
 * abilities, bots and shop pictures. OnCreate derives EnabledAbilities from Abilities, and
 * SetAbilityState keeps the two in step afterwards. Lookups that fail return null, an empty value
 * or a plain default, some with a logged error, so callers must check. OnStart applies settings
 * that concern the whole app.
 */
#include "framework/config/config.h"

#include "base/files.h"
#include "base/version.h"
#include "engine/host.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "framework/core/analytics_services.h"
#include "framework/net/realtime.h"
#include "framework/records/consent.h"
#include "framework/records/local_players.h"

namespace fizzwick::inline Brackwen::inline Framework {

// The pointer leads into Upgrades, so it holds only while that collection is unchanged. An unknown
// guid gives null.
const std::vector<Simulation::UpgradeData>* AbilityUpgradeData::Find(std::string_view guid) const {
    const auto entry = std::ranges::find_if(Upgrades, [guid](const auto& other) { return other.first == guid; });
    return entry == Upgrades.end() ? nullptr : &entry->second;
}

void SerializableIntSpritePair::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("sprite", sprite);
}

void Config::Describe(Fields& fields) {
    fields.Optional("CullingRadius", CullingRadius);
    fields.Optional("BaseScreenSize", BaseScreenSize);
    fields.Optional("DevOnlyNetwork", DevOnlyNetwork);
    fields.Optional("tutorialPresets", tutorialPresets);
    fields.Optional("DefaultGameMode", DefaultGameMode);
    fields.Optional("ModeConfigs", ModeConfigs);
    fields.Optional("botBaseColors", botBaseColors);
    fields.Optional("botEmissionColors", botEmissionColors);
    fields.Optional("BotNames", BotNames);
    fields.Optional("DefaultBombRangeChance", DefaultBombRangeChance);
    fields.Optional("DefaultBombCapacityChance", DefaultBombCapacityChance);
    fields.Optional("DefaultSpeedChance", DefaultSpeedChance);
    fields.Optional("Abilities", Abilities);
    fields.Optional("DummyAbility", DummyAbility);
    fields.Optional("MaxWaitTime", MaxWaitTime);
    fields.Optional("PlayerReadyTime", PlayerReadyTime);
    fields.Optional("CustomRematchRoomTimeout", CustomRematchRoomTimeout);
    fields.Optional("BeginnerLevel", BeginnerLevel);
    fields.Optional("RoomTagCharacterCount", RoomTagCharacterCount);
    fields.Optional("ShowTopXPlayers", ShowTopXPlayers);
    fields.Optional("SFX", SFX);
    fields.Optional("Music", Music);
    fields.Optional("Ambience", Ambience);
    fields.Optional("ShopImages", ShopImages);
    fields.Optional("SeasonPromoImages", SeasonPromoImages);
}

void Config::OnCreate() {
    SceneSingleton::OnCreate();
    // Here rather than in OnStart, where it could undo what another manager's start has loaded.
    UpdateEnabledAbilities();
}

void Config::OnStart() {
    // Bodies no longer step on their own after this; the simulation has to be stepped explicitly.
    AppState<Body2D::Stepping>().automatic = false;
    Host::Current().KeepScreenAwake(true);
    // Collection stays off while the stored consent is None.
    AppState<MobileAnalytics>().SetAnalyticsCollectionEnabled(StoredConsent() != Consent::None);
}

std::string Config::GetConnectionVersion() {
    // Version 1.2 would give "FWA_1.2", so builds with different versions get different strings.
    return fmt::format("FWA_{}", Version());
}

// Gives the entry itself, not a copy: changes made through it alter the config, and adding to
// ModeConfigs can leave the pointer dangling.
ModeConfig* Config::GetModeConfig(GameMode mode) {
    const auto found = std::ranges::find(ModeConfigs, mode, &ModeConfig::GameMode);
    if (found != ModeConfigs.end()) return &*found;
    LogError("[Config] GameMode config not found. Mode: {}", EnumName(mode));
    return nullptr;
}

const MapPreset* Config::GetDefaultMapPreset() {
    const ModeConfig* mode = GetModeConfig(DefaultGameMode);
    // The first preset listed is the default, so the order in the data matters.
    if (mode && !mode->MapPresets.empty()) return mode->MapPresets.front();
    LogError("[Config] Default map preset not found");
    return nullptr;
}

std::optional<GameMode> Config::CurrentGameMode() const {
    // Empty until a runtime config is set, so callers can tell "no mode yet" from a real one.
    return CurrentRuntimeConfig ? std::optional(CurrentRuntimeConfig->GameMode) : std::nullopt;
}

void Config::SetAbilityState(std::string_view guid, bool enabled) {
    // Reads the guid through Asset, so each entry up to the match must have one.
    const auto ability = std::ranges::find(Abilities, guid, [](const AbilityConfig& one) { return one.Asset->Guid; });
    if (ability == Abilities.end()) return LogError("[CONFIG] Invalid Ability GUID");
    ability->Enabled = enabled;
    // EnabledAbilities is a separate list and would keep the old state without this.
    UpdateEnabledAbilities();
}

void Config::UpdateEnabledAbilities() {
    // Rebuilt from scratch, in the order of Abilities; without the clear, a second call would list
    // each ability twice.
    EnabledAbilities.clear();
    for (const AbilityConfig& ability : Abilities) {
        if (ability.Enabled) EnabledAbilities.push_back(ability.Asset);
    }
}

// The number comes from the room or the match, so one beyond the names gives the plain name rather than a crash.
std::string Config::GetRandomBotNameById(int index) const {
    return index >= 0 && index < std::ssize(BotNames) ? BotNames[index] : "Bot";
}

std::string Config::GetRandomBotName() const {
    // The drawn index still passes the range check there.
    return GetRandomBotNameById(Random::Shared().Range(0, static_cast<int>(BotNames.size())));
}

int Config::GetNextRandomBotColor(int current, bool checkonline) const {
    const LocalPlayers* local = LocalPlayers::Find();
    // Nobody to compare with, so the first colour is free. This comes before the room check, which
    // therefore throws only when there are local players.
    if (!local || local->Players.empty()) return 0;
    const std::map<int, RuntimePlayer>& players = local->Players;
    if (Realtime().InRoom()) throw Error("Choosing a free colour in a room is not implemented");
    std::vector<int> worn;
    for (const auto& [index, player] : players) {
        if (!checkonline || player.Color != current) worn.push_back(player.Color);
    }
    const int count = static_cast<int>(botBaseColors.size());
    // A negative current, such as -1, starts the search at colour 0.
    int candidate = std::max(current, 0);
    // Steps on and wraps round: with four colours, 3 and 0 worn and a start at 3, it tries 0 and
    // settles on 1. The limit of count steps ends the loop when every colour is worn, and the
    // result is then a worn one.
    for (int tried = 0; tried < count && std::ranges::count(worn, candidate) > 0; ++tried) {
        candidate = (candidate + 1) % count;
    }
    return candidate;
}

// Only the last part of an image's path counts: "shop/items/Gold" is found as "Gold". If two
// folders hold the same name, the first listed wins.
Sprite Config::FindShopImage(std::string_view name) const {
    const auto found =
        std::ranges::find(ShopImages, name, [](const Sprite& image) { return Split(image.Name(), '/').back(); });
    return found == ShopImages.end() ? Sprite() : *found;
}

void Config::LookForCustomAdvertisements() {
    const Host& host = Host::Current();
    // The editor looks in the data folder, a built game beside the program.
    const std::filesystem::path folder =
        (host.IsEditor() ? host.DataFolder() : ProgramFolder()) / "AdvertisementBanners";
    // Creates the folder if need be, so that the listing below has one to read; an existing folder
    // is left as it is.
    std::filesystem::create_directories(folder);
    for (const std::filesystem::path& file : ListFiles(folder, ".png")) {
        LogInfo("{}", file.string());
        // Appends without clearing, so a second call would load the same banners again.
        CustomTextures.emplace_back(Bitmap::Load(file));
    }
}

}  // namespace fizzwick::inline Brackwen::inline Framework
