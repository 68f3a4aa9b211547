/*
 * Shows one round of a phase at a time, with a row of buttons to change rounds. Open stores the
 * tournament, phase and group; SelectRound rebuilds the buttons and starts Load, which fetches the
 * matches page by page and fills the list at the end. Load reads the stored fields while it runs,
 * so SelectRound stops the old load before it starts another. The arena and the round robin add an
 * action of their own to this view.
 */
#include "tournaments/matches/round_views.h"

#include "engine/localization.h"
#include "framework/framework.h"

namespace fizzwick {

namespace {

constexpr int kMatchesPerPage = 100;
constexpr float kRetrySeconds = 5;

}  // namespace

void GUITournamentRoundButtonListItem::Describe(Fields& fields) {
    fields.Required("buttonText", buttonText_);
    fields.Required("normalColor", normalColor_);
    fields.Required("selectedColor", selectedColor_);
    fields.Optional("normalSize", normalSize_);
    fields.Optional("selectedSize", selectedSize_);
    fields.Required("separator", separator_);
    fields.Optional("onSelect", onSelect_);
    fields.Action("Select", [this] { onSelect_.Raise(ListItem().roundId); });
}

void GUITournamentRoundButtonListItem::OnInitializeItem(const Item& item) {
    buttonText_->Compose([round = item.roundId] { return Translate("Tournament/Status/Round", round); });
    buttonText_->color = item.isSelected ? selectedColor_ : normalColor_;
    buttonText_->SetTextSize(item.isSelected ? selectedSize_ : normalSize_);
    separator_->SetActive(!item.isLastRound);
}

void GUITournamentRoundsView::Describe(Fields& fields) {
    fields.Required("tournamentRoundButtonList", tournamentRoundButtonList_);
    fields.Required("tournamentMatchList", tournamentMatchList_);
    fields.Required("container", container_);
    fields.Required("loadingIndicator", loading_.indicator);
    fields.Required("loadingIndicatorStatus", loadingIndicatorStatus_);
    fields.Required("content", loading_.content);
    fields.Action("SelectRound", &GUITournamentRoundsView::SelectRound);
    fields.Action("Close", &GUITournamentRoundsView::Close);
}

void GUITournamentRoundsView::Open(const TournamentPtr& tournament, int phaseId, int groupId) {
    tournament_ = tournament;
    phaseId_ = phaseId;
    groupId_ = groupId;
    container_->SetActive(true);
    // Comes last, as it reads the fields set above.
    SelectRound(1);
}

void GUITournamentRoundsView::Close() {
    container_->SetActive(false);
    StopAllRoutines();
}

void GUITournamentRoundsView::OnDisable() {
    if (container_) Close();
}

void GUITournamentRoundsView::SelectRound(int roundId) {
    // An earlier round's load would otherwise go on and fill the list with its own matches.
    StopAllRoutines();
    const TournamentPhase* phase = tournament_->GetTournamentPhaseById(phaseId_);
    // Without the phase there is nothing to load; the buttons and the list keep what they had.
    if (!phase) return loading_.Show(false);

    std::vector<TournamentRoundButtonItem> buttons;
    buttons.reserve(phase->Rounds.size());
    for (const services::TournamentRound& round : phase->Rounds) {
        // The last test takes round ids to run from 1: of 3 rounds, id 3 is the last, and its
        // button gets no separator.
        buttons.push_back({round.Id, round.Id == roundId, round.Id == std::ssize(phase->Rounds)});
    }
    tournamentRoundButtonList_->InitializeList(buttons);
    StartRoutine(Load(roundId));
}

Routine GUITournamentRoundsView::Load(int roundId) {
    loading_.Show(true);
    loadingIndicatorStatus_->SetText("");
    std::vector<TournamentMatchItem> matches;
    for (int page = 1;;) {
        const auto load = Spindrel().Client.LoadTournamentMatches(tournament_->Id, phaseId_, roundId, roundId,
                                                                  kMatchesPerPage, page, false, groupId_);
        co_await Done(load);
        // The page number does not advance on an error, so the same page is asked for again and
        // the matches gathered so far stay. Retries go on until one succeeds or the routine is
        // stopped.
        if (load.HasError()) {
            loadingIndicatorStatus_->SetTerm("Tournament/Status/Retrying");
            co_await Seconds(kRetrySeconds);
            continue;
        }
        const services::MatchesPaginatedResult& result = load.Result();
        loadingIndicatorStatus_->Compose([loaded = matches.size(), total = result.TotalResultCount] {
            return Translate("Tournament/Status/LoadingMatches", loaded, total);
        });
        for (const TournamentMatchPtr& match : result.Matches) matches.push_back({tournament_->Id, match->Id});
        // An empty page ends it too, or a page size of 0 would be asked for again and again.
        if (result.Matches.empty() || std::ssize(result.Matches) != result.MaxResultsPerPage) break;
        // Reached after a full page, by the size that the result states. At 100 a page, 250
        // matches end on the third page with 50, while 200 need a third, empty page.
        ++page;
    }
    loading_.Show(false);
    // The list is replaced once, when all pages are in, and not page by page.
    tournamentMatchList_->InitializeList(matches);
    tournamentMatchList_->RefreshList();
}

void GUITournamentArena::Describe(Fields& fields) {
    GUITournamentRoundsView::Describe(fields);
    fields.Action("OpenArena", &GUITournamentArena::OpenArena);
}

void GUITournamentRoundRobin::Describe(Fields& fields) {
    GUITournamentRoundsView::Describe(fields);
    fields.Action("OpenRoundRobin", &GUITournamentRoundRobin::OpenRoundRobin);
}

void GUITournamentRoundRobin::OpenRoundRobin(const TournamentPtr& tournament, int phaseId) {
    const TournamentPhase* phase = tournament->GetTournamentPhaseById(phaseId);
    // A missing phase, or one without a group for the user, gives group 0. Open can take a missing
    // phase, as SelectRound then returns before loading.
    Open(tournament, phaseId, phase && phase->UserIsGroupAssigned() ? phase->UserGroupId : 0);
}

}  // namespace fizzwick
