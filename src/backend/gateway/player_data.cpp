// The signed-in player's own data, and what can be read of other players'.

#include "backend/integrations/partner/pelvaro_manager.h"
#include "backend/play_fab_manager.h"
#include "base/text.h"
#include "engine/host.h"
#include "framework/core/print.h"

namespace fizzwick {
namespace {

using services::BackendError;
using services::DataResult;
using services::PlayerProgress;

// Reads and writes the player's stored data, and keeps the answers in members such as Progress,
// Character, Abilities and Profile. Values travel as JSON text under string keys, and text that is
// missing or cannot be read becomes an empty optional or a default value. Reading another player
// goes through the same requests with that player's id, but leaves the members alone. A balancing
// stamp in the device's preferences decides whether the backend must evaluate the progress anew.
constexpr const char* kCharacterKey = "PlayerCharacter";
constexpr const char* kAbilitiesKey = "SelectedAbilites";
constexpr const char* kDeveloperKey = "dev";
constexpr const char* kBalancingPreference = "BalancingVersion";
constexpr Color kRed{1, 0, 0, 1};

/// Empty without one.
std::string_view ValueOf(const DataResult& result, std::string_view key) {
    // The view points into the result and must not outlive it.
    const auto value = result.Data.find(key);
    return value == result.Data.end() ? std::string_view() : value->second;
}

// An empty id asks for the signed-in player's own progress.
services::GetUserReadOnlyData ProgressRequest(const std::string& playFabId) {
    return {.PlayFabId = playFabId, .Keys = {std::string(services::kPlayerProgressKey)}};
}

// A missing key reaches the parser as empty text, so missing and malformed progress are reported
// alike.
std::optional<PlayerProgress> ReadProgress(const DataResult& result) {
    std::optional<PlayerProgress> progress = TryReadJson<PlayerProgress>(ValueOf(result, services::kPlayerProgressKey));
    if (!progress) PlayFabManager::GenerateErrorMessage("playerProgress is null");
    return progress;
}

/// Any client may have written this text, and one that is malformed counts as none.
std::optional<Character> ReadCharacter(const DataResult& result) {
    const std::string_view json = ValueOf(result, kCharacterKey);
    // This first parse is merely a test whose value is dropped; the character itself comes from
    // LoadCharacter, which is given only text that has passed.
    if (TryReadJson<Character>(json)) return CharacterDataManager::LoadCharacter(json);
    LogInfo("{}", WriteJson(result.Data));
    LogInfo("result does not contain character data");
    return std::nullopt;
}

}  // namespace

void PlayFabManager::SetDefaultValues() {
    CallFunction("Init", {}, {}, Reporting("Player could not be initialized", Notice::Box));
}

void PlayFabManager::CheckIfDev() {
    // Told anew at each login: after a developer has logged out, the next account must not keep the developer's
    // revision of the cloud functions, nor see the editor's items.
    const auto store = [this](const DataResult& result) {
        using enum services::CloudScriptRevisionOption;
        // The key's presence decides, not its value: an entry "dev" holding "false" still makes a
        // developer.
        Dev = result.Data.contains(kDeveloperKey);
        Revision = Dev ? Latest : Live;
        if (Dev) Print::Log("DEVMODE");
    };
    Send(services::GetUserReadOnlyData{.PlayFabId = {}, .Keys = {kDeveloperKey}}, store, {});
}

void PlayFabManager::CheckQuestInventory() {
    CallFunction("CheckQuestInventory", {}, {}, {});
}

void PlayFabManager::SetQuestInventory() {
    CallFunction("SetQuestInventory", {}, {}, Reporting("Set QuestInventory failed", Notice::Box));
}

// Refreshes the member Progress and tells the caller whether that worked. The callback is answered
// in each outcome.
void PlayFabManager::GetPlayerProgress(const Callback<bool>& read) {
    const auto answered = [this, read](const DataResult& result) {
        const std::optional<PlayerProgress> progress = ReadProgress(result);
        // Unreadable progress leaves the last good one in place, and the caller gets false.
        if (progress) Progress = *progress;
        read(progress.has_value());
    };
    const auto failed = [read](const BackendError& error) {
        Reporting("Could not load PlayerProgess")(error);
        read(false);
    };
    Send(ProgressRequest({}), answered, failed);
}

// Passes the progress on without storing it, so another player's figures never reach the member
// Progress. The callback runs only when there is progress to give; a failure shows a message
// instead.
void PlayFabManager::GetPlayerProgress(const std::string& playFabId, const Callback<const PlayerProgress&>& callback) {
    const auto answered = [callback](const DataResult& result) {
        if (const std::optional<PlayerProgress> progress = ReadProgress(result)) callback(*progress);
    };
    Send(ProgressRequest(playFabId), answered, Reporting("Could not load PlayerProgess", Notice::Box), Counted::No);
}

// Names the tables with which a progress was last evaluated on this device, and whose it was.
std::string PlayFabManager::BalancingStamp() const {
    // Version 12 and player "AB34" give "12_AB34". Either a new table or another player on the
    // same device changes the stamp and so leads to a re-evaluation.
    return fmt::format("{}_{}", Data.BalancingTableVersion, Profile.PlayfabID);
}

void PlayFabManager::CheckPlayerProgressValidity() {
    const std::string stored = Preferences::Current().GetText(kBalancingPreference);
    // The whole stamp is compared, so the same tables with another player's id do not match.
    if (stored == BalancingStamp()) return;
    // Only checks the part before the first underscore: "12_AB34" passes, "x_AB34" is reported.
    // Empty text means that no stamp has been kept on this device yet, which is no error. In all
    // three cases the re-evaluation follows.
    if (!stored.empty() && !ParseNumber<int>(Split(stored, '_').front())) {
        GenerateErrorMessage("could not parse the balancing version");
    }
    ReevaluatePlayerProgress();
}

void PlayFabManager::ReevaluatePlayerProgress() {
    LogInfo("Execute Reevaluation");
    // The stamp is kept only once the backend has re-evaluated: kept at once, a failed try would leave the progress
    // of the old tables standing for good.
    const auto answered = [this, stamp = BalancingStamp()](const ScriptAnswer& answer) {
        LogInfo("Execute Reevaluation: Result");
        // After a script error the old stamp stays, so the next validity check tries again. The
        // progress is read in either case.
        if (!ReportScriptError(answer)) Preferences::Current().SetText(kBalancingPreference, stamp);
        GetPlayerProgress();
    };
    const auto failed = [](const BackendError& error) {
        LogInfo("Execute Reevaluation: Error");
        GenerateErrorMessage("Player reevaluation failed", error, Notice::Box);
    };
    CallFunction("ReevaluatePlayerProgress", {}, answered, failed);
}

void PlayFabManager::GetProfileData() {
    const auto store = [this](const services::PlayerProfileResult& profile) {
        Profile.displayName = profile.DisplayName;
        // Without a display name the player id takes its place, so that there is something to
        // show.
        if (!Profile.DisplayName().empty()) return;
        Profile.displayName = profile.PlayerId;
        Print::Log("DisplayName not set!", kRed);
    };
    Send(services::GetPlayerProfile{}, store, Reporting("Could not get player profile", Notice::Box));
}

// The local name changes only after the backend has accepted it, and it takes the form the backend
// returns, not the text that was sent.
void PlayFabManager::SetDisplayName(const std::string& newName, const Callback<const std::string&>& errorCallback) {
    const auto store = [this](const services::DisplayNameResult& result) {
        Profile.displayName = result.DisplayName;
        OnDisplayNameUpdated.Raise();
    };
    const auto failed = [errorCallback](const BackendError& error) {
        GenerateErrorMessage("Could not update the display name", error);
        // These two codes have a text for the player. Any other error is reported by the message
        // above alone, and the error callback is not run.
        if (error.code == services::ErrorCode::NameNotAvailable) {
            errorCallback("Name not available");
        } else if (error.code == services::ErrorCode::InvalidParams) {
            errorCallback("The length of the new DisplayName must be between 3 and 25 characters");
        }
    };
    Send(services::UpdateUserTitleDisplayName{newName}, store, failed);
}

// The nickname "Kim" becomes "(PLV) Kim". Unlike SetDisplayName, this raises no event when the
// name is stored.
void PlayFabManager::SetPelvaroName() {
    Send(
        services::UpdateUserTitleDisplayName{"(PLV) " + PelvaroManager::Instance()->PelvaroPlayerData.PlvNickname},
        [this](const services::DisplayNameResult& result) { Profile.displayName = result.DisplayName; },
        Reporting("Could not update the display name"));
}

void PlayFabManager::GetPlayerData(const std::string& requestedPlayerPlayFabId,
                                   const Callback<const fizzwick::Character&>& characterCallback) {
    const auto answered = [this, id = requestedPlayerPlayFabId, characterCallback](const DataResult& result) {
        const std::optional<fizzwick::Character> character = ReadCharacter(result);
        // An empty id stands for the signed-in player, and so does the player's own id written
        // out. Other players' data goes to the callback alone and must not overwrite the members.
        if (id.empty() || id == Profile.PlayfabID) {
            Character = character;
            // Set even if no character was found. Together with an empty Character it says that
            // the player has none, as opposed to not having asked yet.
            CharacterKnown = true;
            // Missing or unreadable abilities become the default selection, so no earlier player's
            // choice remains.
            Abilities = TryReadJson<SelectedAbilities>(ValueOf(result, kAbilitiesKey)).value_or(SelectedAbilities{});
        }
        // A player without a character leads to no call, so the callback need not deal with an
        // empty one.
        if (character) characterCallback(*character);
    };
    Send(services::GetUserData{requestedPlayerPlayFabId, {kCharacterKey, kAbilitiesKey}}, answered,
         Reporting("Could not load PlayerCharacter"));
}

void PlayFabManager::SetPlayerCharacter(const fizzwick::Character& character) {
    // The members are set before the offline check, so the character can be used at once and
    // without a connection. A failed upload shows a message but does not take them back.
    Character = character;
    CharacterKnown = true;
    if (IsOfflineMode) return;
    // Public, because other clients read this entry through GetPlayerData.
    Send(services::UpdateUserData{{{kCharacterKey, character.ToPlainString()}}, services::UserDataPermission::Public},
         {}, Reporting("Could not set PlayerCharacter"));
}

// Uploads the member Abilities as it stands, so the selection must be changed before this call.
void PlayFabManager::SetPlayerSelectedAbilites() {
    Send(
        services::UpdateUserData{{{kAbilitiesKey, WriteJson(Abilities)}}},
        [](const auto&) { LogInfo("SelectedAbilites updated"); }, Reporting("Could not set SelectedAbilites"));
}

// Answers in each outcome: the id when found, and empty text for a missing record or a failed
// request. The caller cannot tell the last two apart.
void PlayFabManager::GetAccountInfos(const std::string& userToFind,
                                     const Callback<const std::string&>& foundUserPlayfabId) {
    const auto found = [foundUserPlayfabId](const services::AccountInfoResult& result) {
        const std::string id = result.AccountInfo ? result.AccountInfo->PlayFabId : "";
        // The id alone: the rest of the account's record, its e-mail address among it, stays out of the log.
        LogInfo("Found user: {}", id);
        foundUserPlayfabId(id);
    };
    const auto failed = [foundUserPlayfabId](const BackendError& error) {
        foundUserPlayfabId("");
        GenerateErrorMessage("getting user failed", error);
    };
    Send(services::GetAccountInfo{.Username = userToFind, .TitleDisplayName = {}}, found, failed,
         Counted::UntilHandled);
}

// The callback runs only on success; a failure goes to the log.
void PlayFabManager::GetPlayerStatistics(
    const Callback<const std::vector<services::StatisticValue>&>& playerStatistics) {
    Send(
        services::GetPlayerStatistics{},
        [playerStatistics](const auto& result) { playerStatistics(result.Statistics); },
        Logging("Couldn't sync Pelvaro Data."));
}

}  // namespace fizzwick
