/*
 * Turns the player's points and position on a leaderboard into labels, a progress bar, an emblem,
 * names and podiums. RefreshDisplay() sends the request through the data getter, which writes the
 * numbers first and then calls back with the tier; RefreshDisplay(int) draws everything that
 * depends on the tier alone. Until the answer comes, the panel keeps what it showed before.
 */
#include "progression/ranking/rank_display.h"

#include "backend/play_fab_manager.h"
#include "framework/framework.h"
#include "progression/ranking/podium_swapper.h"
#include "progression/ranking/ranking_util.h"

namespace fizzwick {
namespace {

const services::RankingPointsRewards& RankingRules() {
    return PlayFabManager::Instance()->Data.RankingPointsRewards;
}

void ShowNumber(const Ref<Label>& label, int number) {
    if (label) label->SetText(std::to_string(number));
}

}  // namespace

void RankingDisplayDataGetter::Refresh(const Callback<int>& callback) {
    const auto show = [this, callback](int position, int points) {
        const int rank = RankingUtil::FindCurrentRank(points);
        // The backend counts positions from 0, so the leader is shown as 1.
        SetStrings(points, position + 1, rank);
        callback(rank);
        LogInfo("Current Rank {}", rank);
    };
    PlayFabManager::Instance()->GetPlayfabStatisticForCurrPlayer(statisticToUse_, {this, show});
}

void RankingDisplayDataGetter::SetStrings(int currPoints, int currentPosition, int currentRank) const {
    ShowNumber(widgets_.currPosition, currentPosition);
    ShowNumber(widgets_.currPoints, currPoints);

    const std::vector<int>& steps = RankingRules().Steps;
    // Without steps there are no thresholds to show, and steps.back() below would be undefined.
    if (steps.empty()) return;
    // Unranked starts at no points: the text would otherwise still show the start of a tier that the player has left.
    const int start = currentRank > 0 ? steps[currentRank - 1] : 0;
    // Steps[i] is where tier i + 1 starts. With steps {100, 250} and 160 points in tier 1, the
    // start is 100, the next is 250 and the bar stands at 60 / 150 = 0.4. In tier 2 both are 250,
    // so the bar is full and nothing is divided by zero.
    const int next = currentRank < std::ssize(steps) ? steps[currentRank] : steps.back();
    ShowNumber(widgets_.rankStart, start);
    ShowNumber(widgets_.nextRank, next);
    if (widgets_.progress) {
        widgets_.progress->value =
            next > start ? static_cast<float>(currPoints - start) / static_cast<float>(next - start) : 1;
    }
}

void RankDisplay::Describe(Fields& fields) {
    fields.Optional("currPosition", widgets_.currPosition);
    fields.Optional("currPoints", widgets_.currPoints);
    fields.Optional("rankStart", widgets_.rankStart);
    fields.Optional("nextRank", widgets_.nextRank);
    fields.Optional("progress", widgets_.progress);
    // The name is used without a null check, so the scene has to provide it. The optional widgets
    // are checked before each use.
    fields.Required("rankName", rankName_);
    fields.Optional("rankEmblem", rankEmblem_);
    fields.Optional("currentRankRewards", currentRankRewards_);
    fields.Optional("ps", ps_);
    fields.Optional("belowName", belowName_);
    fields.Optional("aboveName", aboveName_);
    fields.Optional("statisticToUse", statisticToUse_);
    fields.Required("rankNames", rankNames_);
    fields.Optional("rankEmblems", rankEmblems_);
}

void RankDisplay::RefreshDisplay() {
    // Built on the first refresh, because the statistic and the widgets are known only once the
    // fields are filled. The getter holds its own copy of both, so a later change to these members
    // does not reach it.
    if (!dataGetter_) dataGetter_.emplace(statisticToUse_, widgets_);
    dataGetter_->Refresh({this, [this](int rank) {
                              LogInfo("rank is {}", rank);
                              RefreshDisplay(rank);
                          }});
}

void RankDisplay::RefreshDisplay(int rank) {
    if (ps_) ps_->SwapPodium(rank);
    // A tier past the end of the list leaves the emblem as it was.
    if (rankEmblem_ && rank < std::ssize(rankEmblems_)) rankEmblem_->SetSprite(rankEmblems_[rank]);
    SetRankName(rank);
    SetCurrentRankRewards(rank);
    NameNeighbour(belowName_, rank - 1);
    NameNeighbour(aboveName_, rank + 1);
}

void RankDisplay::NameNeighbour(const Ref<Label>& name, int rank) const {
    if (!name) return;
    // Below unranked and above the last name there is no tier, so the whole tag goes, not just its
    // text.
    const bool there = rank >= 0 && rank < std::ssize(rankNames_);
    name->GetNode().Parent()->SetActive(there);
    if (there) name->SetTerm(rankNames_[rank].Key());
}

void RankDisplay::SetRankName(int rank) const {
    if (rank < std::ssize(rankNames_)) rankName_->SetTerm(rankNames_[rank].Key());
}

void RankDisplay::SetCurrentRankRewards(int rank) const {
    const std::vector<int>& rewards = RankingRules().EndOfSeasonRewards;
    // Unranked has no entry in the rewards, so they are shifted by one against the names: tier 1
    // takes rewards[0], and tier 0 shows 0. With three rewards, tier 3 still takes rewards[2],
    // while tier 4 leaves the label unchanged.
    if (rank <= std::ssize(rewards)) ShowNumber(currentRankRewards_, rank > 0 ? rewards[rank - 1] : 0);
}

void RankDisplay::setActive(bool isActive) const {
    for (const Ref<Label>& label : {widgets_.currPosition, widgets_.rankStart, widgets_.nextRank}) {
        if (label) label->GetNode().Parent()->SetActive(isActive);
    }
}

}  // namespace fizzwick
