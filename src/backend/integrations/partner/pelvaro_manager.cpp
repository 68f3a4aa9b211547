/*
 * Reads the partner's launch arguments and, if they name a profile, keeps running totals of wins
 * and kills and posts them to the partner's leaderboards. InitPelvaro sets the Pelvaro flag that
 * Add and SyncPelvaroScores check. Both then go through StoreAndPost, which writes the total to
 * the preferences and sends it as a web request, whose outcome is only logged.
 */
#include "backend/integrations/partner/pelvaro_manager.h"

#include "backend/play_fab_manager.h"
#include "engine/host.h"
#include "engine/localization.h"

namespace fizzwick {

// Ties together the names that one total goes by: in the preferences, on the partner's
// leaderboard, in the backend's statistics and in the log.
struct PelvaroManager::Score {
    static const Score kWins;
    static const Score kKills;

    std::string_view preference;
    std::string_view leaderboard;
    std::string_view statistic;
    std::string_view nameInLog;
};

const PelvaroManager::Score PelvaroManager::Score::kWins{PelvaroWinScoreKey, "wins-leaderboard", "Wins", "Win"};
const PelvaroManager::Score PelvaroManager::Score::kKills{PelvaroKillScoreKey, "kills-leaderboard", "Kills", "Kill"};

namespace {

constexpr std::pair<std::string_view, std::string PelvaroData::*> kFlags[] = {
    {"-plvProfileId", &PelvaroData::PlvProfileId}, {"-plvNickname", &PelvaroData::PlvNickname},
    {"-plvApiKey", &PelvaroData::PlvApiKey},       {"-plvAppId", &PelvaroData::PlvAppId},
    {"-plvApiUrl", &PelvaroData::PlvApiUrl},       {"-plvLanguage", &PelvaroData::PlvLanguage},
};

/// With one dash or two.
bool IsFlag(std::string_view argument, std::string_view flag) {
    // "--plvAppId" loses one dash and then equals "-plvAppId".
    return (argument.starts_with("--") ? argument.substr(1) : argument) == flag;
}

// This text goes to the log, so the API key is left out.
std::string WithoutApiKey(const PelvaroData& data) {
    return Json::Object({{"PlvProfileId", data.PlvProfileId},
                         {"PlvNickname", data.PlvNickname},
                         {"PlvAppId", data.PlvAppId},
                         {"PlvApiUrl", data.PlvApiUrl},
                         {"PlvLanguage", data.PlvLanguage}})
        .Dump();
}

std::string ToText(const PelvaroPostLeadearboardUpdateBody& body) {
    return Json::Object({{"profileId", body.profileId},
                         {"leaderboardId", body.leaderboardId},
                         {"score", body.score},
                         {"scoreMethod", body.scoreMethod}})
        .Dump();
}

/// A line break would let the value write headers of its own.
void AddHeader(WebRequest& request, const std::string& name, const std::string& value) {
    if (value.empty() || value.find_first_of("\r\n") != std::string::npos) return LogInfo("Null header");
    request.headers.emplace_back(name, value);
}

}  // namespace

std::optional<PelvaroData> PelvaroData::FromArguments(const std::vector<std::string>& arguments) {
    const auto isProfile = [](const std::string& argument) { return IsFlag(argument, "-plvProfileId"); };
    if (std::ranges::none_of(arguments, isProfile)) return std::nullopt;

    PelvaroData data;
    // Stops before the last argument, which has no value after it. "-plvProfileId 42 --plvLanguage
    // de" gives the profile "42" and the language "de"; if a flag is repeated, its last value
    // wins.
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        for (const auto& [flag, field] : kFlags) {
            if (IsFlag(arguments[i], flag)) data.*field = arguments[i + 1];
        }
    }
    return data;
}

void PelvaroManager::OnCreate() {
    SceneSingleton::OnCreate();
    InitPelvaro();
}

void PelvaroManager::InitPelvaro() {
    const std::optional<PelvaroData> data = PelvaroData::FromArguments(Host::Current().Arguments());
    if (!data) return;
    Pelvaro = true;
    PelvaroPlayerData = *data;
    LogInfo("PELVARO! {}", WithoutApiKey(*data));
    // Once the LanguageSet preference exists, the launcher's language is not applied. Anything but
    // "de", an empty value included, means English.
    if (!Preferences::Current().Has("LanguageSet")) {
        Localization::Current().SetLanguage(data->PlvLanguage == "de" ? "German" : "English");
    }
}

void PelvaroManager::UpdatePelvaroWinScore() {
    Add(Score::kWins, 1);
}

void PelvaroManager::UpdatePelvaroKillScore(int killCount) {
    Add(Score::kKills, killCount);
}

void PelvaroManager::Add(const Score& score, int amount) {
    // With 5 kills stored, 3 more store and post 8: the whole total, not the difference. An amount
    // of 0 or less posts nothing.
    if (Pelvaro && amount > 0) StoreAndPost(score, Preferences::Current().GetInt(score.preference) + amount);
}

void PelvaroManager::SyncPelvaroScores() {
    const Preferences& preferences = Preferences::Current();
    if (!Pelvaro || !preferences.Has(PelvaroWinScoreKey) || !preferences.Has(PelvaroKillScoreKey)) return;

    const auto sync = [this](const std::vector<services::StatisticValue>& statistics) {
        for (const Score& score : {Score::kWins, Score::kKills}) {
            const auto known = std::ranges::find(statistics, score.statistic, &services::StatisticValue::StatisticName);
            // The stored total is read when the answer arrives, so points counted meanwhile are
            // included. With 5 stored, a statistic of 8 is taken over, while 5 or 4 changes
            // nothing.
            if (known == statistics.end() || known->Value <= Preferences::Current().GetInt(score.preference)) continue;
            LogInfo("Syncing Pelvaro {} Score", score.statistic);
            StoreAndPost(score, known->Value);
        }
    };
    PlayFabManager::Instance()->GetPlayerStatistics({this, sync});
}

void PelvaroManager::StoreAndPost(const Score& score, int total) {
    // Stored before posting, so a failed post does not lose the total; the next Add builds on it
    // and posts the sum.
    Preferences::Current().SetInt(score.preference, total);
    // May run after this method has returned, so it copies what it needs. A reference to score
    // could dangle, since SyncPelvaroScores passes elements of a temporary list.
    const auto posted = [name = score.nameInLog, total](bool succeeded) {
        if (succeeded) LogInfo("Current Pelvaro {} Value: {}", name, total);
    };
    SendPelvaroLeaderboardInfo({PelvaroPlayerData.PlvProfileId, std::string(score.leaderboard), total}, {this, posted});
}

void PelvaroManager::SendPelvaroLeaderboardInfo(const PelvaroPostLeadearboardUpdateBody& body,
                                                const Callback<bool>& callback) {
    WebRequest request{.url = PelvaroPlayerData.PlvApiUrl + "/Leaderboards/SetLeaderboardScore/v1",
                       .method = WebRequest::Method::Post,
                       .body = ToText(body)};
    LogInfo("{}", request.body);
    LogInfo("{}", request.url);
    // Without a usable address nothing is sent, and the callback hears of the failure before this
    // method returns.
    if (!ParseWebAddress(PelvaroPlayerData.PlvApiUrl)) {
        LogInfo("The partner's API has no http or https address");
        return callback(false);
    }
    AddHeader(request, "Content-Type", "application/json");
    AddHeader(request, "X-API-KEY", PelvaroPlayerData.PlvApiKey);
    AddHeader(request, "X-APP-ID", PelvaroPlayerData.PlvAppId);

    // Holds its own copy of the callback, because the caller's object may be gone when the
    // response comes.
    const auto answered = [callback](const WebResponse& response) {
        LogInfo("Pelvaro Response Code: {}", response.status);
        callback(response.Succeeded());
        LogInfo("{}", response.Succeeded() ? "Pelvaro Leaderboard Update successful" : response.ErrorText());
    };
    Web::Current().Send(request, {this, answered});
}

}  // namespace fizzwick
