#pragma once

#include "tournaments/kit/screens.h"
#include "tournaments/matches/team_rows.h"

namespace fizzwick {

class Button;
class GUITimer;
class GUIWarningController;
class TournamentHubView;
class TournamentMatchCallbackHandler;

/// The play button, and the panel in which the user waits for a match to start. While the panel is open it checks the
/// user in for each match that comes, and joins it.
class GUITournamentActiveMatch : public GUITournamentComponent {
public:
    void Describe(Fields& fields) override;
    void OnHubInitialized(ITournamentHubController& controller) override { hubController_ = &controller; }
    void BindData(const TournamentPtr&) override { Bind(); }
    void OnHubStatusChanged(TournamentHubStatus) override { Bind(); }
    void OnHubMatchStatusChanged(TournamentHubMatchStatus status) override;
    void OnHubMatchUpdate() override { BindDataTournamentMatch(); }

    /// Opens the panel, for the user's own matches or on one to watch.
    void JoinTournamentMatch();
    void JoinTournamentMatch(const TournamentMatchPtr& match);
    void LeaveTournamentMatch();

private:
    void OnDisable() override;
    void Bind();
    void BindDataPlayButton();
    void BindPanel();
    void JoinActiveMatch();
    void BindDataTournamentMatch();
    void ShowLoading(std::string_view term);
    void ShowContent(bool withStatus);
    void ShowDeadline(std::string_view term);

    ITournamentHubController* hubController_ = nullptr;
    TournamentMatchPtr match_;
    bool isEnabled_ = false;

    /// The game of the series for which the match was joined.
    int joinedGame_ = 0;

    Ref<TournamentHubView> hubView_;
    Ref<TournamentMatchCallbackHandler> matchHandler_;
    Ref<Label> titleStatus_;
    Ref<Button> playButton_;
    Ref<Label> playButtonStatus_;
    Ref<Node> activeMatchContainer_;
    LoadingState loading_;
    Ref<Label> loadingIndicatorStatus_;
    Ref<GUITimer> loadingIndicatorTimer_;
    Ref<Node> matchStatusIndicator_;
    Ref<Label> matchStatus_;
    Ref<GUITimer> matchTimer_;
    Ref<GUIWarningController> warning_;
    Ref<GUITournamentMatchTeamListItem> myTeam_;
    Ref<GUITournamentMatchTeamList> teamList_;
    Event<> onTournamentMatchJoin_;
    Event<> onTournamentMatchLeave_;
};

}  // namespace fizzwick
