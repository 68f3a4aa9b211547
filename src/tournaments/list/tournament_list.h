/*
 * Declares two separate ways to show tournaments: a screen that loads, filters and lists them, and
 * a compact view of a single one. In the first, GUITournamentListScreen hands its choice to
 * GUITournamentList, whose rows raise an event with the tournament itself. The second is filled by
 * id and raises an event with just that id.
 */
#pragma once

// The list of tournaments and its rows.

#include "tournaments/kit/group_list.h"
#include "tournaments/kit/screens.h"

namespace fizzwick {

class GUITournamentHubScreen;
class GUITournamentInfo;
class GUIUrlImage;
class Label;

using TournamentActionEvent = Event<TournamentPtr>;
using OpenTournamentHubEvent = Event<int64_t>;

class GUITournamentListItem : public GUIGroupListItemController<TournamentPtr> {
public:
    void Describe(Fields& fields) override;
    // Focuses whichever of the two buttons is on, so the row has to be initialized first.
    void SetSelected() const;
    void OpenTournament();

private:
    void OnInitializeItem(const TournamentPtr& tournament) override;
    void ShowBusy(bool busy) const;
    Routine SwitchRegionAndOpenTournament(TournamentPtr tournament);

    Ref<GUITournamentInfo> tournamentInfo_;
    Ref<Node> openButtonContainer_;
    Ref<Node> playButtonContainer_;
    Ref<Node> blockerImage_;
    Ref<Node> loadingIndicator_;
    TournamentActionEvent onTournamentOpen_;
};

class GUITournamentList : public GUIGroupListController<GUITournamentListItem> {
    void OnListInitialized() override;
};

/// Loads the tournaments, and lists those that matter to the player: running, upcoming, finished.
class GUITournamentListScreen : public GUIScreen {
public:
    void Describe(Fields& fields) override;
    // A refresh also loads the details of the tournaments, while enabling the screen loads just
    // the list.
    void OnRefreshButtonClicked() { Load(true); }
    void OpenTournamentHubScreen(const TournamentPtr& tournament);

private:
    void OnEnable() override { Load(false); }
    void Load(bool loadData);
    Routine LoadTournamentList(bool loadData);
    std::vector<TournamentPtr> Choose() const;

    Ref<GUITournamentList> tournamentList_;
    LoadingState loading_;
    // May be left out; OpenTournamentHubScreen then does nothing and this screen stays up.
    Ref<GUITournamentHubScreen> tournamentHubScreen_;
    // Limits for the finished and the upcoming group, which a scene can change through Describe.
    size_t showMaxFinished_ = 4;
    size_t showMaxUpcoming_ = 4;
};

/// A compact row for one tournament, which a scene fills by its id.
class TournamentListItemView : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(int64_t tournamentId);
    void OnOpenClicked() const;

private:
    void OnEnable() override { StartRoutine(Count()); }
    Routine Count();

    // Null until Initialize finds the id in the client, and null again after an id that it does
    // not find.
    TournamentPtr tournament_;
    Ref<GUIUrlImage> tournamentIcon_;
    Ref<Label> tournamentName_;
    Ref<Label> tournamentDate_;
    Ref<Label> tournamentTime_;
    Ref<Label> tournamentTimer_;
    Ref<Label> tournamentTicket_;
    Ref<Node> openButtonContainer_;
    Ref<Node> playButtonContainer_;
    OpenTournamentHubEvent onTournamentOpen_;
};

}  // namespace fizzwick
