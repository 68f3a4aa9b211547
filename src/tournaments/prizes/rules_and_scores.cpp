/*
 * Fills in the tournament's rules text and a scoreboard that is loaded on demand. Opening the
 * scoreboard shows its node and starts a routine that waits for the scores of one phase, then
 * rebuilds the table from a row template. Closing it, or disabling the component, stops that
 * routine, so a late answer cannot refill a closed table.
 */
#include "tournaments/prizes/rules_and_scores.h"

#include "engine/localization.h"
#include "framework/framework.h"

namespace fizzwick {

void RulesContainer::Describe(Fields& fields) {
    fields.Required("descriptionScrollRect", descriptionScrollRect_);
    fields.Required("descriptionText", descriptionText_);
    fields.Action("ScrollToTop", [this] { descriptionScrollRect_->SetNormalizedPosition({0, 1}); });
}

void RulesContainer::BindData(const TournamentPtr& tournament) {
    const std::string& description = tournament->Description;
    if (description.empty()) return;
    if (Localization::Current().HasTerm(description)) return descriptionText_->SetTerm(description);
    // Text that is not a term may spell its line breaks as a backslash and a letter. These become
    // real control characters, so A\nB typed as four characters shows as two lines.
    descriptionText_->SetText(ReplaceAll(ReplaceAll(description, "\\r", "\r"), "\\n", "\n"));
}

void TournamentRankElement::Describe(Fields& fields) {
    // The indices follow the order of Texts, because Show pairs text and label by position alone.
    fields.Required("rank", labels_[0]);
    fields.Required("nick", labels_[1]);
    fields.Required("totalPoints", labels_[2]);
    fields.Required("wins", labels_[3]);
    fields.Required("loses", labels_[4]);
}

void TournamentRankElement::Show(const Texts& texts) const {
    for (size_t i = 0; i < texts.size(); ++i) labels_[i]->SetText(texts[i]);
}

void ScoreboardContainer::Describe(Fields& fields) {
    fields.Required("scoreboardContainer", scoreboardContainer_);
    fields.Required("loadingIndicator", loading_.indicator);
    fields.Required("content", loading_.content);
    fields.Required("rankElementTemplate", rankElementTemplate_);
    fields.Required("rankElementParent", rankElementParent_);
    fields.Required("rankElementScrollRect", rankElementScrollRect_);
    fields.Action("OpenScoreboard", &ScoreboardContainer::OpenScoreboard);
    fields.Action("CloseScoreboard", &ScoreboardContainer::CloseScoreboard);
}

void ScoreboardContainer::OpenScoreboard(const TournamentPtr& tournament, int phaseId) {
    scoreboardContainer_->SetActive(true);
    // Stopping the earlier load keeps the answer for one phase from landing in the table of
    // another.
    StopAllRoutines();
    StartRoutine(LoadScores(tournament->Id, phaseId));
}

void ScoreboardContainer::CloseScoreboard() {
    scoreboardContainer_->SetActive(false);
    StopAllRoutines();
}

void ScoreboardContainer::OnDisable() {
    if (scoreboardContainer_) CloseScoreboard();
}

Routine ScoreboardContainer::LoadScores(int64_t tournamentId, int phaseId) {
    loading_.Show(true);
    const auto load = Spindrel().Client.LoadTournamentScoresAll(tournamentId, phaseId, 0);
    co_await Done(load);

    // The old rows stay until the answer is in. The heading goes with them, being a child like the
    // rest, and is made anew.
    rankElementParent_->DestroyChildren();
    Instantiate(rankElementTemplate_, *rankElementParent_)
        ->Show({Translate("Tournament/Status/Rank"), Translate("Tournament/Status/Name"),
                Translate("Tournament/Status/Points"), Translate("Tournament/Status/Wins"),
                Translate("Tournament/Status/Losses")});
    for (const services::TournamentScore& score : load.Result()) {
        // A score without users gets a blank name; one with several shows the first user's nick.
        Instantiate(rankElementTemplate_, *rankElementParent_)
            ->Show({std::to_string(score.Position), score.Users.empty() ? " " : score.Users.front().Nick,
                    std::to_string(score.TotalPoints), std::to_string(score.MatchWins),
                    std::to_string(score.MatchLoses)});
    }
    loading_.Show(false);
    rankElementScrollRect_->SetNormalizedPosition({0, 1});
}

}  // namespace fizzwick
