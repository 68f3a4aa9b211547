// Asking the backend to award and to spend: it works out every figure, and the game only keeps the answers. A grant
// or a purchase that the function refuses in its answer is reported to its caller as failed, as nothing was granted.

#include "backend/play_fab_manager.h"
#include "engine/host.h"
#include "framework/core/events.h"

namespace fizzwick {
namespace {

using services::BackendError;
using services::PlayerSeasonData;
using services::ProcessedMatchResult;
using services::Quest;
using ErrorHandler = PlayFabManager::ErrorHandler;

// Calls cloud functions for matches, abilities, seasons and quests, and passes their answers to
// callbacks, members and events. An answer can arrive and still carry a script error, so success
// is judged in the answer handler as well as in the error handler. Where an answer changes what
// the player owns, inventory or season data are fetched again instead of being worked out here.
Json SwitchParameter() {
    return Json::Object({{"IsSwitch", Host::Current().GetPlatform() == Platform::Switch}});
}

// Joins a report and a negative answer into one handler, in that order. Without it, a caller whose
// request failed would see the report but wait for its callback in vain.
ErrorHandler ThenFail(ErrorHandler report, Callback<bool> callback) {
    return [report = std::move(report), callback = std::move(callback)](const BackendError& error) {
        report(error);
        callback(false);
    };
}

// Common route for the reset functions that developers use: errors and script output go to the
// log, and the local data is not fetched again.
void CallDeveloperFunction(PlayFabManager& gateway, std::string name) {
    const auto answered = [](const ScriptAnswer& answer) {
        ReportScriptError(answer);
        LogScriptLines(answer);
    };
    gateway.CallFunction(std::move(name), {}, answered, [](const auto& error) { LogError("{}", error.Report()); });
}

// Gives LogScriptLines the one-parameter form that an answer handler needs; elsewhere it is called
// with a heading as a second argument.
void OnlyLogLines(const ScriptAnswer& answer) {
    LogScriptLines(answer);
}

}  // namespace

// Here true means that the function answered, not that the answer was free of errors. The result
// beside it is empty when the answer cannot be decoded, so a caller has to check both.
void PlayFabManager::SendMatchResults(const services::MatchResult& matchResult, const std::optional<Bytes>& replay,
                                      const Callback<bool, const std::optional<ProcessedMatchResult>&>& success) {
    const auto answered = [this, success](const ScriptAnswer& answer) {
        ReportAllErrors(answer);
        OnPlayerProgressUpdated.Raise();
        LogInfo("Process match result: {}", answer.ResultText());
        success(true, DecodeResult<ProcessedMatchResult>(answer));
    };
    const auto failed = [success](const BackendError& error) {
        GenerateErrorMessage("Could not upload match results", error);
        LogError("Uploading match results failed");
        // The failure case passes a default result, not an empty optional. The flag has to be read
        // first, or blank figures would pass for a processed match.
        success(false, ProcessedMatchResult{});
    };
    Json parameter = TextParameter("matchResult", matchResult);
    // The replay is binary and JSON has no type for that, hence the Base64 text. The match's name
    // goes along only with a replay, and is empty if StartLocalMatch got no usable answer.
    if (replay) {
        parameter.Set("replay", ToBase64(*replay));
        parameter.Set("localMatch", localMatch_);
    }
    CallFunction("ProcessMatchResult", std::move(parameter), answered, failed);
}

void PlayFabManager::StartLocalMatch() {
    // Cleared before the call, so that the report of this match cannot carry the previous one's
    // name if the answer fails or comes late.
    localMatch_.clear();
    // The match goes on meanwhile: nothing waits for the answer, which names the match for its report.
    const auto started = [this](const ScriptAnswer& answer) {
        // An answer that is not text leaves the name empty.
        if (answer.FunctionResult.IsText()) localMatch_ = answer.FunctionResult.AsText();
    };
    CallFunction("StartLocalMatch", {}, started, Logging("The server did not hear of the match"), Counted::No);
}

void PlayFabManager::RequestRewardedAdXp(int bonusXp, const Callback<bool>& callback) {
    CallFunction(
        "RequestRewardedAdXp", Json::Object({{"xp", bonusXp}, {"platform", Host::Current().PlatformName()}}),
        [callback](const ScriptAnswer& answer) { callback(!ReportAllErrors(answer)); },
        ThenFail(Reporting("Could not request bonus xp"), callback));
}

void PlayFabManager::AddRageQuitPenalty() {
    CallFunction("AddRageQuitPenalty", {}, {}, {});
}

void PlayFabManager::UpgradeAbility(const services::AbilityUpgradeRequest& request, const Callback<bool>& granted) {
    const auto answered = [this, granted](const ScriptAnswer& answer) {
        ReportAllErrors(answer);
        // Raised for a refused upgrade too; the callback alone tells whether it was granted.
        OnAbilityUpgraded.Raise();
        granted(!answer.Error);
    };
    const auto failed = [granted](const services::BackendError& error) {
        GenerateErrorMessage("Could not upgrade ability", error);
        granted(false);
    };
    CallFunction("UpgradeAbility", TextParameter("request", request), answered, failed);
}

void PlayFabManager::ResetAbilities(const Callback<bool>& resultCallback) {
    const auto answered = [this, resultCallback](const ScriptAnswer& answer) {
        // Fetched even after a refusal. The callback does not wait for the new inventory, so it
        // may run while the old one still stands.
        GetPlayerInventory();
        resultCallback(!answer.Error);
    };
    CallFunction("Reskill", SwitchParameter(), answered, [resultCallback](const auto&) { resultCallback(false); });
}

void PlayFabManager::ResetProgress() {
    CallDeveloperFunction(*this, "resetPlayerProgress");
}

void PlayFabManager::RemoveBodyPartsFormInventory() {
    CallDeveloperFunction(*this, "removeBodyPartsFromInventory");
}

// The function's name selects the season: "GetTestSeasonData" reads the test season. In the editor
// the name also picks the log text.
void PlayFabManager::ReadSeason(std::string function) {
    if (Host::Current().IsEditor()) {
        LogInfo("[PLAYFAB] Get {}season data", function == "GetTestSeasonData" ? "test " : "");
    }
    const auto store = [this](const ScriptAnswer& answer) {
        LogScriptLines(answer, "Season Result Log: ");
        std::optional<PlayerSeasonData> season = DecodeResult<PlayerSeasonData>(answer);
        // An answer that cannot be decoded leaves the last season standing and raises no event.
        if (!season) return;
        SeasonData = std::move(season);
        Events::Instance()->FireOnSeasonDataUpdated();
    };
    CallFunction(std::move(function), {}, store, {}, Counted::UntilHandled);
}

void PlayFabManager::RedeemSeasonReward(int id, const Callback<bool>& callback) {
    if (Host::Current().IsEditor()) LogInfo("[PLAYFAB] Redeem season reward");
    const auto store = [this, callback](const ScriptAnswer& answer) {
        LogScriptLines(answer, "Redeem Season Reward Log: ");
        std::optional<PlayerSeasonData> season = DecodeResult<PlayerSeasonData>(answer);
        if (!season) {
            LogError("Something went wrong - Season Reward Result is null");
            return callback(false);
        }
        // Stored before the event fires, because listeners would otherwise read the old season.
        SeasonData = std::move(season);
        Events::Instance()->FireOnSeasonDataUpdated();
        GetPlayerInventory();
        callback(true);
    };
    CallFunction("RedeemSeasonReward", Json::Object({{"id", id}}), store, {}, Counted::UntilHandled);
}

// Keeps the number of unlocked slots and hands the quests to the caller without storing them. If
// the answer cannot be decoded, neither happens and the callback is not run.
void PlayFabManager::GetPlayFabQuestInventory(const Callback<const services::QuestListContainer&>& callback) {
    const auto answered = [this, callback](const ScriptAnswer& answer) {
        const auto inventory = DecodeResult<services::QuestInventory>(answer);
        if (!inventory) return LogError("Quest inventory is null");
        UnlockedQuestSlots = inventory->questSlots;
        callback({.questList = inventory->questList});
    };
    CallFunction("GetQuestInventory", {}, answered, Logging("Could not get quest Inventory"));
}

void PlayFabManager::UpdateQuestInventory() {
    CallFunction("UpdateQuestInventory", {}, OnlyLogLines, Logging("Could not get quest pool"));
}

void PlayFabManager::RedeemQuest(const Quest& quest, const Callback<bool>& success) {
    const auto answered = [this, quest, success](const ScriptAnswer& answer) {
        // A bool is the function's regular answer. Anything else counts as failed, and nothing is
        // fetched again.
        if (!answer.FunctionResult.IsBool()) {
            LogInfo("Could not redeem Quest {}", answer.Error ? answer.Error->Message : answer.ResultText());
            return success(false);
        }
        const bool redeemed = answer.FunctionResult.AsBool();
        // A plain false raises no event but still refreshes inventory and season, since the local
        // view evidently differed from the backend's.
        if (redeemed) Events::Instance()->FireOnQuestCompleted(quest);
        GetPlayerInventory();
        GetSeasonData();
        success(redeemed);
    };
    CallFunction("redeemQuest", Json::Object({{"questName", quest.name}}), answered,
                 ThenFail(Logging("Could not redeem Quest"), success));
}

void PlayFabManager::RerollQuest(const std::string& questName) {
    const auto answered = [](const ScriptAnswer& answer) {
        LogScriptLines(answer);
        // Fires whenever an answer arrives, so listeners should read the quests again and not
        // assume that they have changed.
        Events::Instance()->FireOnQuestRerolled();
    };
    CallFunction("rerollQuest", Json::Object({{"questName", questName}}), answered, Logging("Could not reroll quest"));
}

// Reports success or failure only. UnlockedQuestSlots keeps its old number until
// GetPlayFabQuestInventory is called again.
void PlayFabManager::UnlockQuestSlot(const Callback<bool>& success) {
    CallFunction(
        "UnlockQuestSlot", SwitchParameter(), [success](const ScriptAnswer& answer) { success(!answer.Error); },
        ThenFail(Logging("Could not get quest pool"), success));
}

void PlayFabManager::SendPlayerStats(const services::StoredStats& playerStats) {
    // The statistics are written to JSON first and then set in as text, so the function receives a
    // string and not a nested object.
    CallFunction("AddPlayerStatsToTitleData",
                 Json::Object({{"key", services::kPlayerStatsKey}, {"playerStats", WriteJson(playerStats)}}),
                 OnlyLogLines, Logging("Send Player Stats failed"));
}

void PlayFabManager::GetPlayerStats(const Callback<const services::StoredStats&>& callback) {
    const auto answered = [callback](const services::DataResult& result) {
        const auto text = result.Data.find(services::kPlayerStatsKey);
        // A missing entry and an unreadable one are treated alike: the caller gets fresh default
        // statistics. A failed request is different: it is logged and the callback is not run, so
        // blank figures do not pass for stored ones.
        const auto stored = text == result.Data.end() ? std::nullopt : TryReadJson<services::StoredStats>(text->second);
        if (!stored) LogInfo("generating new player stats...");
        callback(stored.value_or(services::StoredStats{}));
    };
    Send(services::GetUserData{.PlayFabId = {}, .Keys = {std::string(services::kPlayerStatsKey)}}, answered,
         Logging("Got error retrieving user data:"));
}

}  // namespace fizzwick
