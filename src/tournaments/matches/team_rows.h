#pragma once

// A match's teams and their members, as every view of a match shows them.

#include "tournaments/kit/group_list.h"
#include "tournaments/kit/service.h"

namespace fizzwick {

class Label;

struct TournamentMatchTeamMemberItem {
    /// None in a slot that is yet to be filled.
    std::optional<TournamentMatch::User> user;
    bool isConnected = false;
    bool isReady = false;
};

class GUITournamentMatchTeamMemberListItem : public GUIGroupListItemController<TournamentMatchTeamMemberItem> {
public:
    void Describe(Fields& fields) override;

private:
    void OnInitializeItem(const Item& item) override;

    Ref<Node> disconnectIndicator_;
    Ref<Node> readyIndicator_;
    Ref<Label> nick_;
    /// The user's knock-outs in the match's games so far, beside the icon that marks them in a match.
    Ref<Node> knockOuts_;
    Ref<Label> points_;
    Color connectedTextColor_;
    Color disconnectedTextColor_;
    Color notCheckedInTextColor_;
};

using GUITournamentMatchTeamMemberList = GUIGroupListController<GUITournamentMatchTeamMemberListItem>;

struct TournamentMatchTeamItem {
    /// Without one, everybody counts as connected and nobody as ready.
    const ITournamentHubController* controller = nullptr;
    int64_t tournamentId = 0;
    int64_t tournamentMatchId = 0;
    uint8_t teamId = 0;
};

class GUITournamentMatchTeamListItem : public GUIGroupListItemController<TournamentMatchTeamItem> {
public:
    void Describe(Fields& fields) override;

private:
    void OnInitializeItem(const Item& item) override;

    Ref<Node> winIndicator_;
    Ref<Label> teamPoints_;
    Ref<GUITournamentMatchTeamMemberList> teamMemberList_;
};

using GUITournamentMatchTeamList = GUIGroupListController<GUITournamentMatchTeamListItem>;

}  // namespace fizzwick
