/*
 * Collects the player's rank, kills and draws during a match and reports them to PlayFab when the
 * game is over. OnPlayerDied or the final event fills the counters, StartReport turns them into a
 * MatchResult with locally reckoned XP, and the Report routine sends that until one answer says
 * success or the attempts run out. The XP in the server's answer is then added to pendingXp_. The
 * counters live in the view, so OnGameStarted has to clear them before each match.
 */
#include "backend/integrations/partner/pelvaro_manager.h"
#include "backend/play_fab_manager.h"
#include "backend/player_data_gatherer.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/net/realtime.h"
#include "match/session/match_game.h"
#include "progression/results/level_progress_view.h"
#include "progression/results/match_rewards.h"

namespace fizzwick {
namespace {

using services::ProcessedMatchResult;

constexpr int kAttempts = 4;

Routine GatherRanks(std::vector<std::string> others, services::MatchResult* report) {
    const Lifetime waiting;
    // This is the one place that fills RankingData, through a pointer into the frame of the Report
    // routine that waits here. If it is not called, the report keeps the data it had, which is
    // empty on the first attempt.
    const auto store = [report](const std::vector<int>& points, int ownPoints) {
        const int own = PlayerDataGatherer::rankingPointsToRanks({ownPoints}).front();
        report->RankingData = {own, AverageRank(PlayerDataGatherer::rankingPointsToRanks(points), own)};
    };
    co_await PlayerDataGatherer::GetRanks(std::move(others), {&waiting, store});
    LogInfo("Sending match results to playfab: rank: {}, avrgRankingRank: {}, own RankingRank: {}", report->Rank,
            report->RankingData.rankAverage, report->RankingData.ownRank);
}

}  // namespace

// A rematch skips this screen, so nothing of the last match may be left.
void LevelProgressView::OnGameStarted() {
    // A box that the new-rank screen went past waits on the menu, and may be opened there before this match ends.
    gotLootBox_ = false;
    SettleXp();
    // A shared server credits a match on this device only if it has seen it begin.
    if (const MatchGame* game = RunningGame();
        game && game->Mode() == SessionMode::Local && !PlayFabManager::Instance()->IsOfflineMode) {
        PlayFabManager::Instance()->StartLocalMatch();
    }
    alreadyReceivedXP_ = false;
    processedMatchResult_.reset();
    killCount_ = drawCount_ = 0;
    // A place left from the last match becomes -1: 3 turns into -1, while a value already below -1
    // stays as it is.
    rank_ = std::min(rank_, -1);
}

void LevelProgressView::OnPlayerDied(int rank, int killCount) {
    rank_ = rank;
    killCount_ = killCount;
    drawCount_ = 0;
}

void LevelProgressView::OnRoundFinished(const Simulation::EventRoundFinished& e) {
    const GameplayStatus status = Events::Instance()->GetGameplayStatus();
    const std::vector<PlayerRef>& players = RunningGame()->LocalPlayers();
    if (!e.GameOver || status == GameplayStatus::Custom || status == GameplayStatus::Tournament) return;
    // Offline there is no server to take the report, and every attempt would fail.
    if (players.empty() || PlayFabManager::Instance()->IsOfflineMode) return;
    const Simulation::RuntimePlayer* record = CurrentFrame().GetPlayerData(players.front());
    if (record && record->Spectator) return;

    // Only a winner takes the figures from the event. For anyone else those that OnPlayerDied
    // stored stand, with no draws.
    if (e.Winner == players.front()) {
        rank_ = 1;
        drawCount_ = e.DrawCount;
        killCount_ = e.ScoreContainer.Data(e.Winner).KillCount;
        PelvaroManager::Instance()->UpdatePelvaroWinScore();
    }
    alreadyReceivedXP_ = true;
    StartReport();
}

ProcessedMatchResult LevelProgressView::LocalFigures() const {
    const PlayFabManager& backend = *PlayFabManager::Instance();
    const std::string mode = EnumName(Config::Instance()->CurrentRuntimeConfig.value().GameMode);
    const services::PostGameReward* reward = backend.Data.PostGameRewards.ForMode(mode);
    if (!reward) {
        LogError("[LevelProgress] Unhandled GameMode: {}", mode);
        return {};
    }
    return ReckonRewards(*reward, rank_, killCount_, backend.Inventory.GetXPBoostMultiplier(),
                         backend.Inventory.GetSPBoostMultiplier());
}

void LevelProgressView::StartReport() {
    // Reckoned from the raw count, before it is corrected. With killCount_ at -2 the bonus is held
    // at 0, and the report then carries 0 kills instead of -2.
    const ProcessedMatchResult figures = LocalFigures();
    // A robot's own bombs count against it.
    if (figures.KillBonus == 0) killCount_ = 0;
    xpEarned_ = XpOf(figures);
    PelvaroManager::Instance()->UpdatePelvaroKillScore(killCount_);
    // An earlier match's failure would have the screen send this match's report once more while it is under way.
    reportFailed_ = false;

    const Config& config = *Config::Instance();
    const RuntimeConfig& match = config.CurrentRuntimeConfig.value();
    // Only a local match sends its replay; otherwise this stays empty. It is encoded once, so that
    // every attempt sends the same bytes.
    std::optional<Bytes> replay;
    if (const MatchGame* game = RunningGame(); game && game->Mode() == SessionMode::Local) {
        replay = game->RecordedReplay().ToBson();
    }
    // The report takes copies of the counters, so OnGameStarted may clear them for a rematch while
    // this one is still being sent.
    report_ =
        StartRoutine(Report({.GameMode = EnumName(match.GameMode),
                             .XP = xpEarned_,
                             .PlayerCount = config.CurrentPlayerCount,
                             .WinsRequired = match.WinsRequired,
                             .DrawCount = drawCount_,
                             .KillCount = killCount_,
                             .Rank = rank_,
                             .RankingData = {}},
                            Events::Instance()->GetGameplayStatus() == GameplayStatus::Ranked, std::move(replay)));
}

Routine LevelProgressView::Report(services::MatchResult report, bool ranked, std::optional<Bytes> replay) {
    const Lifetime waiting;
    const std::vector<std::string> others = OtherUserIds();
    std::optional<bool> succeeded;
    const auto answered = [&](bool success, const std::optional<ProcessedMatchResult>& result) {
        succeeded = success;
        processedMatchResult_ = result;
    };

    // No answer yet and a failed answer both let the loop go on. Two failures and then a success
    // make three sends; four failures end it with reportFailed_ set.
    for (int attempt = 0; attempt < kAttempts && succeeded != true; ++attempt) {
        if (ranked) co_await GatherRanks(others, &report);
        LogInfo("sending match result to playfab");
        // A failed attempt leaves false here. Without the reset the wait below would end at once,
        // before the new answer. It has to come before the send, or it could wipe out an answer
        // given during the call.
        succeeded.reset();
        PlayFabManager::Instance()->SendMatchResults(report, replay, {&waiting, answered});
        co_await Until([&] { return succeeded.has_value(); });
    }
    reportFailed_ = succeeded != true;
    if (processedMatchResult_) pendingXp_ += XpOf(*processedMatchResult_);
}

}  // namespace fizzwick
