/*
 * Lays an elimination phase out as columns of cards joined by lines. OpenBracket starts Load,
 * which fetches the phase's matches and then makes a column for each round. A column collects its
 * matches when initialized and sets its spacing when refreshed; the cards likewise set their
 * titles first and the size of their lines on refresh. Gaps and line heights both follow from
 * powers of two of a card's height and have to agree, or the lines miss the cards they join.
 */
#include "tournaments/matches/bracket.h"

#include "base/sorting.h"
#include "framework/framework.h"

namespace fizzwick {

namespace {

bool IsDouble(const TournamentPhase& phase) {
    return phase.Type == TournamentPhaseType::DoubleEliminationBracket;
}

// Zero for the last round, provided that round ids run from 1: of 5 rounds, round 3 has 2 after
// it.
int RoundsAfter(const TournamentPhase& phase, const TournamentMatch& match) {
    return static_cast<int>(phase.Rounds.size()) - match.RoundId;
}

/// How many cards high the place of each match of a round is.
float Pitch(const TournamentPhase& phase, int roundId) {
    if (!IsDouble(phase)) return std::exp2f(static_cast<float>(roundId - 1));
    // The pitch doubles at every second round here: for rounds 1 to 5 it is 1, 2, 2, 4, 4, or 1,
    // 1, 2, 2, 4 when the loser bracket is seeded.
    const int level = (phase.IsLoserBracketSeeded ? roundId - 1 : roundId) / 2;
    return std::exp2f(static_cast<float>(level));
}

/// The last word of a `Tournament/Bracket` term, or nothing.
std::string_view RoundTitle(const TournamentPhase& phase, const TournamentMatch& match) {
    // Both tables are indexed by the rounds left. The double one is blank at 3 and has the same
    // title at 5 and 6.
    constexpr std::string_view kSingle[] = {"Final", "Semifinals", "Quarterfinals"};
    constexpr std::string_view kDouble[] = {"GrandFinal",        "LosersFinal",          "WinnersFinal",        "",
                                            "WinnersSemifinals", "WinnersQuarterfinals", "WinnersQuarterfinals"};
    const int left = RoundsAfter(phase, match);
    const auto titles = IsDouble(phase) ? std::span<const std::string_view>(kDouble) : kSingle;
    if (left < 0 || left >= std::ssize(titles)) return "";
    // With fewer than two rounds left the title does not depend on the bracket; earlier rounds are
    // named for winner-bracket matches alone.
    return left < 2 || Tournament::IsMatchInWinnerBracket(match) ? titles[left] : "";
}

/// Of two matches that feed one, the lower draws the line for both.
bool HasConnector(const TournamentPhase& phase, const TournamentMatch& match) {
    const bool lower = match.MatchId % 2 == 0;
    if (!IsDouble(phase)) return lower;
    // The winner-bracket match two rounds from the end keeps its line even with an odd id, as does
    // a loser-bracket match that does not merge.
    if (Tournament::IsMatchInWinnerBracket(match)) return lower || RoundsAfter(phase, match) == 2;
    return lower || !Tournament::IsMatchMergingInLoserBracket(match);
}

}  // namespace

void GUITournamentBracketMatchListItem::Describe(Fields& fields) {
    GUITournamentMatchListItem::Describe(fields);
    fields.Required("matchConnectorRect", matchConnectorRect_);
    fields.Required("matchConnectorLineRect", matchConnectorLineRect_);
    fields.Required("matchListItemRect", matchListItemRect_);
    fields.Required("matchConnectorRectLineBaseWidth", matchConnectorRectLineBaseWidth_);
}

float GUITournamentBracketMatchListItem::Height() const {
    return matchListItemRect_->Size().y;
}

void GUITournamentBracketMatchListItem::Bind(const Tournament& tournament, const TournamentPhase& phase,
                                             const TournamentMatch& match) {
    GUITournamentMatchListItem::Bind(tournament, phase, match);
    if (const std::string_view round = RoundTitle(phase, match); !round.empty()) {
        // Replaces the plain title set by the base class, whose composer is nested here so that
        // both halves are translated together.
        matchTitle_->Compose([term = fmt::format("Tournament/Bracket/{}", round), title = TitleOf(match)] {
            return fmt::format("{} | {}", Translate(term), title());
        });
    }
    matchConnectorRect_->SetActive(HasConnector(phase, match));
}

void GUITournamentBracketMatchListItem::OnRefreshItem(const Item& item) {
    GUITournamentMatchListItem::OnRefreshItem(item);
    const TournamentMatchPtr match = Match();
    // Match() is null without a tournament, so once there is a match the second lookup is used
    // without a test.
    if (const TournamentPhase* phase =
            match ? FindTournament(item.tournamentId)->GetTournamentPhaseById(match->PhaseId) : nullptr) {
        SetMatchConnectorHeight(*phase, *match);
    }
}

// A winner-bracket line is longer, as it crosses the column that only the loser bracket plays in.
void GUITournamentBracketMatchListItem::SetMatchConnectorHeight(const TournamentPhase& phase,
                                                                const TournamentMatch& match) const {
    const Vec2 card = matchListItemRect_->Size();
    const float base = matchConnectorRectLineBaseWidth_;
    float height = Pitch(phase, match.RoundId) * card.y;
    float width = base;
    if (IsDouble(phase) && !Tournament::IsMatchInWinnerBracket(match)) {
        // A match that does not merge goes straight on, so its line has no height.
        if (!Tournament::IsMatchMergingInLoserBracket(match)) height = 0;
    } else if (IsDouble(phase) && match.MatchId % 2 != 0) {
        // HasConnector shows an odd winner-bracket match's line just at two rounds from the end,
        // where it runs flat.
        height = 0;
        width = base + card.x;
    } else if (IsDouble(phase)) {
        // Round 4 gives level 2, a line four cards high. The first round of an unseeded bracket
        // keeps the base width.
        const int level = match.RoundId / 2;
        height = std::exp2f(static_cast<float>(level)) * card.y;
        if (phase.IsLoserBracketSeeded || match.RoundId != 1)
            width = 2 * base + card.x + matchConnectorRect_->Rules().size.x;
    }
    matchConnectorRect_->SetHeight(height);
    matchConnectorLineRect_->SetWidth(width);
}

void GUITournamentBracketRoundListItem::Describe(Fields& fields) {
    fields.Required("tournamentMatchList", tournamentMatchList_);
    fields.Required("verticalLayoutGroup", verticalLayoutGroup_);
}

void GUITournamentBracketRoundListItem::OnInitializeItem(const Item& item) {
    const TournamentPtr tournament = FindTournament(item.tournamentId);
    if (!tournament) return;
    // Starting values that an empty column keeps; OnRefreshItem returns on an empty list before it
    // reads them.
    minRoundMatchId_ = std::numeric_limits<int>::max();
    maxRoundMatchId_ = 0;
    std::vector<TournamentMatchItem> matches;
    for (const TournamentMatchPtr& match : tournament->AllMatches) {
        if (match->PhaseId != item.phaseId || match->RoundId != item.roundId) continue;
        matches.push_back({tournament->Id, match->Id});
        minRoundMatchId_ = std::min(minRoundMatchId_, match->MatchId);
        maxRoundMatchId_ = std::max(maxRoundMatchId_, match->MatchId);
    }
    // The order of AllMatches is not relied on.
    std::ranges::sort(matches, {}, &TournamentMatchItem::tournamentMatchId);
    tournamentMatchList_->InitializeList(matches);
}

// Columns are centred, so the padding stands in for the matches that a column lacks above and below its own.
void GUITournamentBracketRoundListItem::OnRefreshItem(const Item& item) {
    const TournamentPtr tournament = FindTournament(item.tournamentId);
    const TournamentPhase* phase = tournament ? tournament->GetTournamentPhaseById(item.phaseId) : nullptr;
    tournamentMatchList_->RefreshList();
    if (!phase || tournamentMatchList_->Count() == 0) return;

    const float card = (*tournamentMatchList_)[0].Height();
    // In round 3 of a single bracket with cards 80 high, the pitch is 4 and the gap 240, so a
    // match's place takes 320.
    const float spacing = (Pitch(*phase, item.roundId) - 1) * card;
    const bool roomForLosers = item.roundId == 1 && IsDouble(*phase) && !phase->IsLoserBracketSeeded;
    LayoutRules& rules = verticalLayoutGroup_->EditRules();
    rules.gap.y = spacing;
    // A smallest MatchId of 3, at 320 a place, pads by 640 for the two ids before it.
    rules.padding.top = std::floor(static_cast<float>(minRoundMatchId_ - 1) * (card + spacing));
    // Four cards 80 high without gaps give 320, a space as tall as the round itself.
    rules.padding.bottom =
        roomForLosers ? std::floor(static_cast<float>(maxRoundMatchId_) * (card + spacing) - spacing) : 0;
}

void GUITournamentBracket::Describe(Fields& fields) {
    fields.Required("tournamentRoundList", tournamentRoundList_);
    fields.Required("bracketContainer", bracketContainer_);
    fields.Required("loadingIndicator", loading_.indicator);
    fields.Required("content", loading_.content);
    fields.Action("OpenBracket", &GUITournamentBracket::OpenBracket);
    fields.Action("CloseBracket", &GUITournamentBracket::CloseBracket);
}

void GUITournamentBracket::OpenBracket(const TournamentPtr& tournament, int phaseId) {
    bracketContainer_->SetActive(true);
    // Ends a load still running for an earlier call, which could otherwise fill the list after
    // this one.
    StopAllRoutines();
    StartRoutine(Load(tournament, phaseId));
}

void GUITournamentBracket::CloseBracket() {
    bracketContainer_->SetActive(false);
    StopAllRoutines();
}

void GUITournamentBracket::OnDisable() {
    if (bracketContainer_) CloseBracket();
}

// The tournament is taken by value so that the coroutine holds it across the wait.
Routine GUITournamentBracket::Load(TournamentPtr tournament, int phaseId) {
    loading_.Show(true);
    co_await Done(Spindrel().Client.LoadTournamentMatchesAll(tournament->Id, phaseId, 0));
    loading_.Show(false);

    // Built after the wait, as columns read the tournament's matches when they are initialized. An
    // unknown phase leaves the list empty.
    std::vector<TournamentRoundItem> columns;
    if (const TournamentPhase* phase = tournament->GetTournamentPhaseById(phaseId)) {
        for (const services::TournamentRound& round : phase->Rounds)
            columns.push_back({tournament->Id, phaseId, round.Id});
    }
    tournamentRoundList_->InitializeList(columns);
    // Gaps and line heights are set on refresh, which needs the cards to exist.
    tournamentRoundList_->RefreshList();
}

}  // namespace fizzwick
