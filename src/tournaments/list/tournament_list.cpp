/*
 * Lets the player pick a tournament and opens it. The screen has the client load the tournaments,
 * Choose filters them, and the list shows the result as rows. Opening a row loads the tournament's
 * details, moves to its region and only then raises the open event. A refresh also loads the
 * details of the whole list, under the waiting screen. The compact view at the end works on its
 * own, with one tournament looked up by id, and raises its event without loading anything.
 */
#include "tournaments/list/tournament_list.h"

#include "backend/play_fab_manager.h"
#include "base/sorting.h"
#include "framework/framework.h"
#include "framework/layers/layer_config.h"
#include "tournaments/hub/tournament_hub_screen.h"
#include "tournaments/kit/tournament_info.h"
#include "tournaments/kit/widgets.h"

namespace fizzwick {

namespace {

// Goes by Time itself, without the start delay that StartCountdownText adds. At exactly Time it is
// already true.
bool HasBegunForUser(const Tournament& tournament) {
    return IsSignedUp(tournament) && tournament.Time <= Spindrel().Client.ServerTime();
}

/// Keeps the waiting screen up for as long as it lives, also in a routine that is stopped.
class CountedRequest {
public:
    // Each request counted here needs one matching response, or the waiting screen would stay up.
    // The destructor sees to that, and copying is ruled out because a copy would count a second
    // response.
    CountedRequest() { PlayFabManager::Instance()->PlayFabRequestSent(); }
    CountedRequest(const CountedRequest&) = delete;

    ~CountedRequest() {
        // The manager may be gone by the time a stopped routine is destroyed, so its absence is
        // accepted.
        if (PlayFabManager* backend = PlayFabManager::Existing().Get()) backend->PlayFabResponseReceived();
    }
};

// Filters a copy, so the client's own list stays whole. The parameter is a plain function pointer,
// which means that a lambda passed here cannot capture anything.
std::vector<TournamentPtr> Those(bool (*matches)(const Tournament&)) {
    std::vector<TournamentPtr> list = Spindrel().Client.Tournaments.TournamentList;
    std::erase_if(list, [&](const TournamentPtr& tournament) { return !matches(*tournament); });
    return list;
}

void SortByTime(std::vector<TournamentPtr>& list) {
    StableSortBy(list, [](const TournamentPtr& tournament) { return tournament->Time; });
}

}  // namespace

void GUITournamentListItem::Describe(Fields& fields) {
    fields.Required("tournamentInfo", tournamentInfo_);
    fields.Required("openButtonContainer", openButtonContainer_);
    fields.Required("playButtonContainer", playButtonContainer_);
    fields.Required("blockerImage", blockerImage_);
    fields.Required("loadingIndicator", loadingIndicator_);
    fields.Optional("onTournamentOpen", onTournamentOpen_);
    fields.Action("OpenTournament", &GUITournamentListItem::OpenTournament);
}

void GUITournamentListItem::OnInitializeItem(const TournamentPtr& tournament) {
    tournamentInfo_->BindData(tournament);
    const bool over =
        tournament->Status == TournamentStatus::Finished || tournament->Status == TournamentStatus::Canceled;
    // Play needs all three: signed up, Time reached and not over. At 18:05 a running tournament of
    // 18:00 shows the play button to a signed-up user; once Finished, it shows the open button.
    // Exactly one of the two is on, and SetSelected relies on that.
    const bool play = HasBegunForUser(*tournament) && !over;
    playButtonContainer_->SetActive(play);
    openButtonContainer_->SetActive(!play);
}

void GUITournamentListItem::SetSelected() const {
    Focus(openButtonContainer_->ActiveInHierarchy() ? openButtonContainer_ : playButtonContainer_);
}

void GUITournamentListItem::OpenTournament() {
    // A second press starts over, as two openings side by side could raise the event twice.
    StopAllRoutines();
    if (ListItem()) StartRoutine(SwitchRegionAndOpenTournament(ListItem()));
}

void GUITournamentListItem::ShowBusy(bool busy) const {
    blockerImage_->SetActive(busy);
    loadingIndicator_->SetActive(busy);
}

// Takes its own pointer, so the routine stays with the tournament it was started for while it
// waits.
Routine GUITournamentListItem::SwitchRegionAndOpenTournament(TournamentPtr tournament) {
    ShowBusy(true);
    co_await LoadAllData(tournament);
    co_await GoToRegionOf(tournament);
    ShowBusy(false);
    // Raised last, so listeners get a tournament for which the loading and the region change have
    // been waited out.
    onTournamentOpen_.Raise(tournament);
}

// The first row takes the focus, unless the player has put it elsewhere on the screen: on the button that a page came
// back to, or on the refresh that loaded the list again.
void GUITournamentList::OnListInitialized() {
    // The last line takes row 0, so an empty list has to stop here.
    if (Count() == 0) return;
    const Ref<Node> selected = EventSystem::Current().Selected();
    const Ref<LayerConfig> screen = GetNode().FindInParents<LayerConfig>();
    // Focus counts as elsewhere only if it is visible, outside this list, inside the same screen
    // and not on that screen's default. If no screen is found it does not count, and the first row
    // takes the focus.
    const bool elsewhere = selected && selected->ActiveInHierarchy() && !selected->IsInside(GetNode()) && screen &&
                           selected->IsInside(screen->GetNode()) && selected != screen->DefaultSelected;
    if (!elsewhere) (*this)[0].SetSelected();
}

void GUITournamentListScreen::Describe(Fields& fields) {
    fields.Required("tournamentList", tournamentList_);
    fields.Required("tournamentListContainer", loading_.content);
    fields.Required("loadingIndicator", loading_.indicator);
    fields.Optional("tournamentHubScreen", tournamentHubScreen_);
    fields.Optional("showMaxFinished", showMaxFinished_);
    fields.Optional("showMaxUpcoming", showMaxUpcoming_);
    fields.Action("OnRefreshButtonClicked", &GUITournamentListScreen::OnRefreshButtonClicked);
    fields.Action("OpenTournamentHubScreen", &GUITournamentListScreen::OpenTournamentHubScreen);
}

void GUITournamentListScreen::Load(bool loadData) {
    // Stops a load still under way, so that two of them cannot fill the list one after the other.
    StopAllRoutines();
    // Like every screen it is enabled once while the scene opens, long before any login.
    if (Spindrel().IsUserLoggedIn()) StartRoutine(LoadTournamentList(loadData));
}

Routine GUITournamentListScreen::LoadTournamentList(bool loadData) {
    loading_.Show(true);
    co_await Done(Spindrel().Client.LoadTournamentList());
    loading_.Show(false);
    if (loadData) {
        // Lives to the end of this block, so the waiting screen is released before the rows are
        // built.
        const CountedRequest waiting;
        // A copy, because the client's list may change while the loop waits. The details are
        // loaded one tournament at a time.
        const std::vector<TournamentPtr> all = Spindrel().Client.Tournaments.TournamentList;
        for (const TournamentPtr& tournament : all) co_await LoadAllData(tournament);
    }
    tournamentList_->InitializeList(Choose());
}

// Joins three groups: under way, open for sign-up, and finished. Each accepts statuses that the
// others do not, so no tournament is taken by two groups, and a canceled one is left out
// altogether. The first group has no limit on its size.
std::vector<TournamentPtr> GUITournamentListScreen::Choose() const {
    // An administrator gets the tournaments under way even without being signed up.
    std::vector<TournamentPtr> list = Those([](const Tournament& each) {
        const bool underWay =
            each.Status == TournamentStatus::Running || each.Status == TournamentStatus::InvitationClose;
        return IsPlayingIn(each) || (underWay && each.IsAdministrator);
    });
    SortByTime(list);

    std::vector<TournamentPtr> upcoming = Those(IsOpenToUser);
    SortByTime(upcoming);
    // The list is sorted by now, so the cut keeps the earliest. The minimum is needed because
    // resizing upwards would append null pointers: with a limit of 4, six entries become four,
    // while two stay two.
    upcoming.resize(std::min(upcoming.size(), showMaxUpcoming_));
    list.insert(list.end(), upcoming.begin(), upcoming.end());

    std::vector<TournamentPtr> finished =
        Those([](const Tournament& each) { return each.Status == TournamentStatus::Finished && IsSignedUp(each); });
    finished.resize(std::min(finished.size(), showMaxFinished_));
    SortByTime(finished);
    list.insert(list.end(), finished.rbegin(), finished.rend());
    return list;
}

void GUITournamentListScreen::OpenTournamentHubScreen(const TournamentPtr& tournament) {
    if (!tournamentHubScreen_) return;
    SetActive(false);
    // The hub gets its id before it is switched on, so the id is set by the time it is enabled.
    tournamentHubScreen_->Initialize(tournament->Id);
    tournamentHubScreen_->SetActive(true);
}

void TournamentListItemView::Describe(Fields& fields) {
    fields.Required("tournamentIcon", tournamentIcon_);
    fields.Required("tournamentName", tournamentName_);
    fields.Required("tournamentDate", tournamentDate_);
    fields.Required("tournamentTime", tournamentTime_);
    fields.Required("tournamentTimer", tournamentTimer_);
    fields.Required("tournamentTicket", tournamentTicket_);
    fields.Required("openButtonContainer", openButtonContainer_);
    fields.Required("playButtonContainer", playButtonContainer_);
    fields.Optional("onTournamentOpen", onTournamentOpen_);
    fields.Action("Initialize", &TournamentListItemView::Initialize);
    fields.Action("OnOpenClicked", &TournamentListItemView::OnOpenClicked);
}

void TournamentListItemView::Initialize(int64_t tournamentId) {
    tournamentTimer_->SetText("-");
    tournament_ = FindTournament(tournamentId);
    // For an unknown id only the timer is reset, to a dash. With tournament_ null, Count leaves
    // that dash alone and OnOpenClicked raises nothing.
    if (!tournament_) return;
    tournamentName_->SetText(tournament_->TournamentName);
    tournamentDate_->Compose([time = tournament_->Time] { return FormatLocalTime(time, "dd. MMM"); });
    tournamentTime_->Compose([time = tournament_->Time] { return FormatLocalTime(time, "HH:mm"); });
    // Holds the tournament, not its figures, so composing again picks up the current sign-ups and
    // status. The date and time above hold just a copy of Time.
    tournamentTicket_->Compose([tournament = tournament_] {
        return fmt::format("{}/{} | {}", tournament->CurrentInvites, tournament->MaxInvites,
                           SignUpStatusText(*tournament));
    });
    playButtonContainer_->SetActive(HasBegunForUser(*tournament_));
    openButtonContainer_->SetActive(!HasBegunForUser(*tournament_));
    tournamentIcon_->LoadImage(tournament_->IconUrl);
}

void TournamentListItemView::OnOpenClicked() const {
    if (tournament_) onTournamentOpen_.Raise(tournament_->Id);
}

Routine TournamentListItemView::Count() {
    // Goes on without a tournament too, so one that is set later shows its time within about a
    // second.
    while (true) {
        if (tournament_) tournamentTimer_->SetText(FormatRemaining(tournament_->Time - Spindrel().Client.ServerTime()));
        co_await Seconds(1);
    }
}

}  // namespace fizzwick
