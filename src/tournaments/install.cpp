/*
 * Makes the tournament part known to the app: first the service that matches use to reach
 * tournaments, then the component classes, grouped by the area they belong to, and last the row
 * classes together with their lists. All the components go into the registry that the app hands
 * out. The lists are instances of one template, so AddList registers each under a name of its own,
 * while the plain classes are added without one.
 */
#include "tournaments/install.h"

#include "engine/scene.h"
#include "match/session/match_room.h"
#include "tournaments/hub/timeline_widgets.h"
#include "tournaments/hub/tournament_hub_screen.h"
#include "tournaments/hub/tournament_hub_view.h"
#include "tournaments/kit/tournament_info.h"
#include "tournaments/kit/widgets.h"
#include "tournaments/list/season_stats.h"
#include "tournaments/list/tournament_list.h"
#include "tournaments/list/tournament_list_view.h"
#include "tournaments/matches/active_match.h"
#include "tournaments/matches/bracket.h"
#include "tournaments/matches/round_views.h"
#include "tournaments/party/party_invites.h"
#include "tournaments/party/registration.h"
#include "tournaments/prizes/rewards_container.h"
#include "tournaments/prizes/rules_and_scores.h"
#include "tournaments/spindrel_integration.h"
#include "tournaments/tournament_match_handler.h"

namespace fizzwick {
namespace {

/// A row, and under that name the list of such rows.
template <class Row>
void AddList(ComponentRegistry& components, std::string name) {
    // The row has to offer an Item type and the InitializeItem, RefreshItem and SetActive calls
    // that the list makes on it; deriving from GUIGroupListItemController provides them.
    components.Add<Row>();
    components.Add<GUIGroupListController<Row>>(std::move(name));
}

/// The integration lives as long as the game.
class IntegratedMatchTournament final : public MatchTournament {
public:
    // The routine belongs to the integration and not to a screen or layer, so closing the hub does
    // not end it.
    RoutineHandle StartLastingRoutine(Routine routine) override {
        // The instance is asked for at each call and not kept, because InstallTournaments creates
        // this object before it registers SpindrelIntegration. It has to exist by the time the
        // first routine is started.
        return SpindrelIntegration::Instance()->StartRoutine(std::move(routine));
    }
};

}  // namespace

void InstallTournaments(App& app) {
    // Provided under the base type, so that code asking for a MatchTournament gets this one
    // without knowing the class, which is private to this namespace.
    app.Provide<MatchTournament>(std::make_shared<IntegratedMatchTournament>());
    // Held by reference, so that the registrations below land in the app's own registry and not in
    // a copy.
    ComponentRegistry& components = app.Components();
    components.Add<SpindrelIntegration, TournamentMatchHandler>();
    components.Add<GUIScreen, GUISubScreen, GUINavigateButton, GUITimer, GUITimelineProgressHandler, GUILoadingText,
                   GUIWarningController, GUIErrorController, GUIUrlImage, TournamentInfo, GUITournamentInfo>();
    components.Add<TournamentListView, GUITournamentListScreen, GUITournamentList, GUITournamentListItem,
                   TournamentListItemView, GUITournamentSeasonStatsScreen, GUITournamentInvitesScreen>();
    // Widgets such as GUITournamentStart are registered by their concrete class, although the hub
    // screen holds them as GUITournamentComponent.
    components.Add<TournamentHubView, GUITournamentHubScreen, GUITournamentRegistration, GUITournamentPartyInvite,
                   GUITournamentStart, GUITournamentPhases, GUITournamentWinner, GUITournamentPlayButtonInfo>();
    components.Add<GUITournamentActiveMatch, GUITournamentBracket, GUITournamentArena, GUITournamentRoundRobin>();
    components.Add<RewardsContainer, RewardRankButton, RewardItemDetail, RulesContainer, ScoreboardContainer,
                   TournamentRankElement>();

    // Each list is named after its row without the final "Item": GUITournamentPartyListItem goes
    // with "GUITournamentPartyList". The name is a plain string that the compiler does not compare
    // with the class, so the two have to be kept in step by hand.
    AddList<GUITournamentSeasonWinningsListItem>(components, "GUITournamentSeasonWinningsList");
    AddList<GUITournamentPartyListItem>(components, "GUITournamentPartyList");
    AddList<GUITournamentPartyInviteListItem>(components, "GUITournamentPartyInviteList");
    AddList<GUITournamentPhaseListItem>(components, "GUITournamentPhaseList");
    AddList<GUITournamentRoundListItem>(components, "GUITournamentRoundList");
    AddList<GUITournamentBracketRoundListItem>(components, "GUITournamentBracketRoundList");
    AddList<GUITournamentBracketMatchListItem>(components, "GUITournamentBracketMatchList");
    AddList<GUITournamentMatchListItem>(components, "GUITournamentMatchList");
    AddList<GUITournamentMatchTeamListItem>(components, "GUITournamentMatchTeamList");
    AddList<GUITournamentMatchTeamMemberListItem>(components, "GUITournamentMatchTeamMemberList");
    AddList<GUITournamentRoundButtonListItem>(components, "GUITournamentRoundButtonList");
}

}  // namespace fizzwick
