#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/singleton.h"

namespace fizzwick {

/// What the partner's launcher passes on the command line. What it leaves out is empty.
struct PelvaroData {
    /// None unless the profile's flag is among them.
    static std::optional<PelvaroData> FromArguments(const std::vector<std::string>& arguments);

    std::string PlvProfileId;
    std::string PlvNickname;
    std::string PlvApiKey;
    std::string PlvAppId;
    std::string PlvApiUrl;
    std::string PlvLanguage;
};

struct PelvaroPostLeadearboardUpdateBody {
    std::string profileId;
    std::string leaderboardId;
    int score = 0;
    std::string scoreMethod = "KeepBest";
};

/// Knows whether this is the partner's cloud-gaming edition, and keeps the partner's two leaderboards up to date.
/// Outside that edition its operations do nothing.
class PelvaroManager : public SceneSingleton<PelvaroManager> {
public:
    static constexpr std::string_view PelvaroWinScoreKey = "PelvaroWinScore";
    static constexpr std::string_view PelvaroKillScoreKey = "PelvaroKillScore";

    void UpdatePelvaroWinScore();
    void UpdatePelvaroKillScore(int killCount);

    /// Raises the totals on this device to the backend's, once both have been counted here.
    void SyncPelvaroScores();

    void SendPelvaroLeaderboardInfo(const PelvaroPostLeadearboardUpdateBody& body, const Callback<bool>& callback);

    bool Pelvaro = false;
    PelvaroData PelvaroPlayerData;

private:
    struct Score;

    void OnCreate() override;
    void InitPelvaro();
    void Add(const Score& score, int amount);
    void StoreAndPost(const Score& score, int total);
};

}  // namespace fizzwick
