// Reading the title data, online and from the offline resource, and what follows from it.

#include "backend/integrations/partner/pelvaro_manager.h"
#include "backend/play_fab_manager.h"
#include "base/sorting.h"
#include "base/version.h"
#include "engine/host.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/records/version.h"

namespace fizzwick {
namespace {

using services::DataResult;
using AbilityUpgrades = decltype(Simulation::MatchBalance::upgrades);

constexpr std::string_view kModuleSwitchesKey = "ModuleActiveStateData";
constexpr std::string_view kLiveVersionsKey = "versionLive";

// Ability holds the guid of an ability asset, the value that KeepAbilities matches against. Online
// these rows are derived from the upgrade table, offline they are read from JSON as they stand.
struct AbilityUnlock {
    int Level = 0;
    std::string Ability;

    void Members(JsonMembers& member) {
        member("Level", Level);
        member("Ability", Ability);
    }
};

struct AbilityUnlockList {
    std::vector<AbilityUnlock> Abilities;

    void Members(JsonMembers& member) { member("Abilities", Abilities); }
};

/// Runs a reading that may meet a missing or malformed key, which is logged.
void TryReading(const std::function<void()>& read) {
    try {
        read();
    } catch (const Error& error) {
        PlayFabManager::GenerateErrorMessage(error.what());
    }
}

// The table is parsed before the assignment, so a parse that throws leaves the stored upgrades as
// they were. The reference returned points into Config, which lets the caller derive unlocks from
// it without a copy.
const AbilityUpgrades& StoreAbilityUpgrades(const TitleTexts& texts) {
    return Config::Instance()->AbilityUpgradeData.Upgrades =
               ParseRequired<AbilityUpgrades>(texts, "abilityUpgradeData", JsonNames::CaseBlind);
}

/// An ability unlocks at the level of its first row.
std::vector<AbilityUnlock> UnlocksByLevel(const AbilityUpgrades& upgrades) {
    std::vector<AbilityUnlock> unlocks;
    for (const auto& [guid, rows] : upgrades) {
        if (rows.empty()) {
            PlayFabManager::GenerateErrorMessage(guid + " has no upgrade rows");
        } else {
            // Rows with minimum levels 3, 5 and 8 give an unlock at 3. An ability without rows
            // gets no entry here, so KeepAbilities drops it.
            unlocks.push_back({rows.front().MinPlayerLevel, guid});
        }
    }
    // Stable, so abilities of equal level stay in the order of the table: levels 5, 1, 5 become 1,
    // 5, 5 with the earlier 5 still ahead.
    StableSortBy(unlocks, &AbilityUnlock::Level);
    return unlocks;
}

/// The configured abilities become these, in this order. Those that are not named are dropped.
void KeepAbilities(const std::vector<AbilityUnlock>& unlocks) {
    // The choice is made from the list as it stands now, so a later call can only pick from what
    // this one kept. Every configured entry needs an Asset, since the search reads its Guid.
    std::vector<AbilityConfig>& abilities = Config::Instance()->Abilities;
    std::vector<AbilityConfig> kept;
    for (const AbilityUnlock& unlock : unlocks) {
        const auto ability =
            std::ranges::find(abilities, unlock.Ability, [](const auto& entry) { return entry.Asset->Guid; });
        // The entry is copied and the copy takes the unlock's level in place of its configured
        // one. A guid that no entry has is passed over.
        if (ability != abilities.end()) kept.emplace_back(*ability).Level = unlock.Level;
    }
    abilities = std::move(kept);
}

/// None when that cannot be told, which is logged.
std::optional<bool> IsBuildOutdated(const TitleTexts& texts) {
    // There are three ways out: an answer, none for a platform without an entry, and an exception
    // for versions that do not compare. CheckVersion catches the last, which leaves it without an
    // answer too.
    const auto liveVersions = ParseRequired<std::map<std::string, std::string>>(texts, kLiveVersionsKey);
    const std::string platform = Host::Current().PlatformName();
    const auto live = liveVersions.find(platform);
    if (live == liveVersions.end()) {
        LogError("[PlayFabManager] Platform not found: {}", platform);
        return std::nullopt;
    }
    const std::optional<bool> outdated = IsOlderVersion(Version(), live->second);
    if (!outdated) throw FormatError("The versions {} and {} cannot be compared", Version(), live->second);
    LogInfo("{} <- {}", VersionToInt(Version()).value_or(0), VersionToInt(live->second).value_or(0));
    return outdated;
}

}  // namespace

void PlayFabManager::GetTitleData() {
    Send(services::GetTitleData{},
         [this](const DataResult& result) { TryReading([&] { StoreTitleData(result.Data); }); }, {});
}

// The order matters when a key fails to parse: an exception in the upgrades leaves abilities, Data
// and Banner untouched, while one in a later line comes after the abilities have been replaced.
void PlayFabManager::StoreTitleData(const TitleTexts& texts) {
    KeepAbilities(UnlocksByLevel(StoreAbilityUpgrades(texts)));
    Data = TitleData::Read(texts);
    Banner = ParseRequired<OrderedMap<std::string>>(texts, "banner");
    // Without banners the textures of an earlier load stay, as the return comes before the
    // clearing.
    if (Banner.empty()) return;
    Config::Instance()->CustomTextures.clear();
    for (const auto& [name, address] : Banner) StartRoutine(DownloadBanner(name, address));
}

void PlayFabManager::InitOfflineTitleData() {
    TitleTexts texts;
    // Each reading has its own guard, so one that fails does not keep the next from running.
    TryReading([&] { texts = ReadJson<TitleTexts>(LoadTextResource("OfflineMode/TitleData")); });
    TryReading([&] { StoreAbilityUpgrades(texts); });
    // Offline the levels and the order come from a table of their own, which is not sorted here.
    TryReading([&] { KeepAbilities(ParseRequired<AbilityUnlockList>(texts, "abilityUnlockTable").Abilities); });
    Data.BattleRoyaleConfig = ParseTitleData<Simulation::BattleRoyaleConfig>(texts, "battleRoyaleConfig");
    TryReading([&] {
        Data.BotPartExceptionsData = ParseRequired<services::BotPartExceptionsData>(texts, "BotPartExceptionsData");
    });
}

void PlayFabManager::GetModuleActiveStateData() {
    const auto store = [this](const DataResult& result) {
        Data.ModuleActiveStateData =
            ParseTitleData<services::ModuleActiveStateData>(result.Data, kModuleSwitchesKey, JsonNames::CaseBlind);
    };
    Send(services::GetTitleData{{std::string(kModuleSwitchesKey)}}, store,
         [](const auto&) { LogError("Error updating Module Active States"); });
}

void PlayFabManager::CheckVersion(const Callback<bool>& callback) {
    const auto decide = [callback](const DataResult& result) {
        if (PelvaroManager::Instance()->Pelvaro || Host::Current().IsEditor()) return callback(true);
        std::optional<bool> outdated;
        TryReading([&] { outdated = IsBuildOutdated(result.Data); });
        if (outdated == true) {
            ShowOkayBox(ScriptLocalization::Shared::WarningText, ScriptLocalization::InfoBox::VersionNotMatching);
        }
        // An empty optional does not equal false, so an unknown result refuses entry just as an
        // outdated build does, only without the box.
        callback(outdated == false);
    };
    Send(services::GetTitleData{{std::string(kLiveVersionsKey)}}, decide, {});
}

}  // namespace fizzwick
