/*
 * Fills the rows for a match's teams and, nested in each, the rows for that team's members. A team
 * row holds ids rather than data: it looks up the tournament and the match, picks out the users of
 * its team and hands them to its member list. Connection and readiness come from the hub
 * controller, if there is one.
 */
#include "tournaments/matches/team_rows.h"

#include "framework/framework.h"

namespace fizzwick {

void GUITournamentMatchTeamMemberListItem::Describe(Fields& fields) {
    fields.Required("disconnectIndicator", disconnectIndicator_);
    fields.Required("readyIndicator", readyIndicator_);
    fields.Required("nick", nick_);
    fields.Required("knockOuts", knockOuts_);
    fields.Required("points", points_);
    fields.Required("connectedTextColor", connectedTextColor_);
    fields.Required("disconnectedTextColor", disconnectedTextColor_);
    fields.Required("notCheckedInTextColor", notCheckedInTextColor_);
}

void GUITournamentMatchTeamMemberListItem::OnInitializeItem(const Item& item) {
    // False for an empty slot too, so an empty slot shows neither indicator and takes the colour
    // for not checked in. For a checked-in user at most one indicator is on, since readiness
    // counts only while connected.
    const bool checkedIn = item.user && item.user->IsCheckedIn;
    disconnectIndicator_->SetActive(checkedIn && !item.isConnected);
    readyIndicator_->SetActive(checkedIn && item.isConnected && item.isReady);
    item.user ? nick_->SetText(item.user->Nick) : nick_->SetTerm("Tournament/Hub/ToBeDecided");
    nick_->color = !checkedIn         ? notCheckedInTextColor_
                   : item.isConnected ? connectedTextColor_
                                      : disconnectedTextColor_;
    knockOuts_->SetActive(item.user.has_value());
    points_->SetText(item.user ? std::to_string(item.user->UserPoints) : "");
}

void GUITournamentMatchTeamListItem::Describe(Fields& fields) {
    fields.Required("winIndicator", winIndicator_);
    fields.Required("teamPoints", teamPoints_);
    fields.Required("teamMemberList", teamMemberList_);
}

void GUITournamentMatchTeamListItem::OnInitializeItem(const Item& item) {
    const TournamentPtr tournament = FindTournament(item.tournamentId);
    const TournamentMatchPtr match = tournament ? tournament->GetTournamentMatchById(item.tournamentMatchId) : nullptr;
    if (!match) return;

    std::vector<TournamentMatchTeamMemberItem> members;
    for (const TournamentMatch::User& user : match->Users) {
        if (user.TeamId != item.teamId) continue;
        members.push_back({user, !item.controller || item.controller->IsUserConnectedToMatch(user.UserId),
                           item.controller && item.controller->IsUserReadyForMatch(user.UserId)});
    }
    // Points and win are read from the first member on behalf of the whole team; a team without
    // members shows 0 and no win.
    teamPoints_->SetText(std::to_string(members.empty() ? 0 : members.front().user->TeamPoints));
    winIndicator_->SetActive(!members.empty() && members.front().user->IsWinner);
    // This has to follow the reads above, because the added items have no user to dereference.
    // With a PartySize of 3, an empty team gets three rows to be decided, while a team with one
    // member is not padded.
    if (members.empty()) members.resize(tournament->PartySize);
    teamMemberList_->InitializeList(members);
}

}  // namespace fizzwick
