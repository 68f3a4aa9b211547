/*
 * Draws the slots of a party and the invitations to other parties, and holds the two functions
 * that the screens share for listing and answering those invitations. The rows do not act
 * themselves: their buttons raise events with the ids or the invitation, and the owner of the list
 * makes the service calls. What a row shows is worked out anew whenever it is initialized, from
 * the item and the tournament found by its id.
 */
#include "tournaments/party/party_rows.h"

#include "backend/play_fab_manager.h"
#include "engine/localization.h"
#include "framework/framework.h"
#include "tournaments/kit/tournament_info.h"

namespace fizzwick {

void GUITournamentPartyListItem::Describe(Fields& fields) {
    fields.Required("signupConfirmIndicator", signupConfirmIndicator_);
    fields.Required("nickName", nickName_);
    fields.Required("leavePartyButton", leavePartyButton_);
    fields.Required("kickUserButton", kickUserButton_);
    fields.Required("inviteToPartyButton", inviteToPartyButton_);
    fields.Required("processingIndicator", processingIndicator_);
    fields.Optional("onRemovePartyMember", onRemovePartyMember_);
    fields.Optional("onInvitePartyMember", onInvitePartyMember_);
    fields.Action("RemoveUser", [this] { onRemovePartyMember_.Raise(ListItem().userId); });
    // A free slot has no user to name, so the event carries the tournament.
    fields.Action("InviteToParty", [this] { onInvitePartyMember_.Raise(ListItem().tournamentId); });
}

void GUITournamentPartyListItem::OnInitializeItem(const Item& item) {
    const TournamentPtr tournament = FindTournament(item.tournamentId);
    if (!tournament || !tournament->Party) return;
    const bool open = tournament->Status == TournamentStatus::InvitationOpen;
    // Together with the conditions below, this leaves a row with at most one of the three buttons.
    // While registration is open, a free slot offers the invitation, the user's own row offers
    // leaving, and another member's row offers kicking if the user leads the party. A row being
    // processed offers neither leaving nor kicking.
    const bool removable = open && item.user && !item.isProcessing;
    const bool isMe = item.userId == Spindrel().Client.User.UserId;

    signupConfirmIndicator_->SetActive(item.user && item.user->Status == TournamentUserStatus::Confirmed);
    inviteToPartyButton_->SetActive(open && !item.user);
    leavePartyButton_->SetActive(removable && isMe);
    kickUserButton_->SetActive(removable && !isMe && tournament->Party->IsPartyLeader);
    processingIndicator_->SetActive(item.isProcessing);
    // The nick and the captain flag are captured by value, so the text does not depend on the item
    // living on; the translations are looked up inside, each time the text is composed.
    nickName_->Compose([nick = item.user ? std::optional(item.user->Nick) : std::nullopt,
                        captain = item.user && item.user->IsPartyLeader] {
        return fmt::format("<b>{}</b>{}", nick ? *nick : Translate("Tournament/Status/FreeSlot"),
                           captain ? fmt::format(" <size=12>({})</size>", Translate("Tournament/Status/Captain")) : "");
    });
}

void GUITournamentPartyInviteListItem::Describe(Fields& fields) {
    fields.Required("messageText", messageText_);
    fields.Required("nickNameColor", nickNameColor_);
    fields.Required("acceptButton", acceptButton_);
    fields.Required("declineButton", declineButton_);
    fields.Required("processingIndicator", processingIndicator_);
    fields.Optional("tournamentInfo", tournamentInfo_);
    fields.Optional("onPartyInviteResolve", onPartyInviteResolve_);
    fields.Action("AcceptInvite", [this] { onPartyInviteResolve_.Raise(ListItem(), true); });
    fields.Action("DeclineInvite", [this] { onPartyInviteResolve_.Raise(ListItem(), false); });
}

void GUITournamentPartyInviteListItem::OnInitializeItem(const Item& invite) {
    const TournamentPtr tournament = FindTournament(invite->TournamentId);
    // The info block is an optional part of the row, and is also skipped when the tournament is
    // not found; the message and the buttons work without it.
    if (tournamentInfo_ && tournament) tournamentInfo_->BindData(tournament);
    acceptButton_->SetActive(!invite->Processing);
    declineButton_->SetActive(!invite->Processing);
    processingIndicator_->SetActive(invite->Processing);
    messageText_->Compose([message = Colored(invite->Message, nickNameColor_)] {
        return Translate("Tournament/Status/PartyInvite", message);
    });
}

void AnswerPartyInvite(const PartyInvitePtr& invite, bool accepted, GUITournamentPartyInviteList& list,
                       Callback<> done) {
    services::SpindrelClient& client = Spindrel().Client;
    const services::Operation<> answer = accepted
                                             ? client.AcceptPartyInvite(invite->TournamentId, invite->PartyInviteId)
                                             : client.DeclinePartyInvite(invite->PartyInviteId);
    // The outcome is not examined: the inventory is reloaded after any accepted invitation, and
    // `done` runs even if the call failed. This callback belongs to the app, while `done` brings
    // the owner that its caller chose.
    answer.Then({&App::Current(), [accepted, done = std::move(done)] {
                     if (accepted) PlayFabManager::Instance()->GetPlayerInventory();  // It may have cost the fee.
                     done();
                 }});
    // Comes after the request has been started, so that the rows read the invitation's Processing
    // flag as it stands then.
    list.RefreshList();
}

std::vector<PartyInvitePtr> OpenPartyInvites(int64_t tournamentId) {
    std::vector<PartyInvitePtr> invites =
        Spindrel().Client.Notifications.GetNotificationByType(services::NotificationKind::TournamentPartyInvite);
    // Works on a vector of its own, so the client's notifications stay as they are. With the id 5,
    // an open invitation to tournament 7 is dropped; with 0, only the dismissed ones are.
    std::erase_if(invites, [&](const PartyInvitePtr& invite) {
        return invite->IsDismissed || (tournamentId != 0 && invite->TournamentId != tournamentId);
    });
    return invites;
}

}  // namespace fizzwick
