/*
 * Sends an invitation to a player named by nick and number, and lists the invitations that the
 * user has received. The dialog checks the typed text first and starts a routine only when it
 * splits into both parts; the routine then shows the outcome in the dialog or closes it. The
 * screen loads its data each time it is enabled and builds its list from the client's
 * notifications.
 */
#include "tournaments/party/party_invites.h"

#include "framework/framework.h"
#include "tournaments/kit/widgets.h"

namespace fizzwick {

void GUITournamentPartyInvite::Describe(Fields& fields) {
    fields.Required("infoText", infoText_);
    fields.Required("nicknameInput", nicknameInput_);
    fields.Required("inviteButton", inviteButton_);
    fields.Required("error", error_);
    fields.Required("processingIndicator", processingIndicator_);
    fields.Required("inviteToPartyContainer", inviteToPartyContainer_);
    fields.Action("Initialize", &GUITournamentPartyInvite::Initialize);
    fields.Action("Invite", &GUITournamentPartyInvite::Invite);
}

void GUITournamentPartyInvite::Initialize(int64_t tournamentId) {
    const services::UserData& user = Spindrel().Client.User;
    tournamentId_ = tournamentId;
    // A successful invitation hides this container, so it has to be shown again for the next one.
    inviteToPartyContainer_->SetActive(true);
    nicknameInput_->SetText("");
    error_->HideError();
    ShowBusy(false);
    infoText_->Compose([name = fmt::format("<color=#57C2F2>{}{}</color>", user.UserNick, user.UserNickHash)] {
        return Translate("Tournament/Party/YourName", name);
    });
}

void GUITournamentPartyInvite::Invite() {
    error_->HideError();
    const std::string input = nicknameInput_->Text();
    if (input.empty()) return error_->ShowError(Translate("Tournament/Party/NameEmpty"));

    // The last mark separates the two, so a nick may contain the character itself: "a#b#12" gives
    // the nick "a#b" and the number 12. Text without a mark counts as malformed.
    const size_t mark = input.rfind('#');
    const std::optional<int> hash =
        mark == std::string::npos ? std::nullopt : ParseNumber<int>(Trim(input.substr(mark + 1)));
    if (!hash) return error_->ShowError(Translate("Tournament/Party/NameMalformed"));
    StartRoutine(InviteRoutine(input.substr(0, mark), *hash));
}

// The nick is taken by value because the routine outlives the call in Invite, whose strings are
// gone once it has been suspended.
Routine GUITournamentPartyInvite::InviteRoutine(std::string nick, int hash) {
    using enum services::TournamentCreatePartyInviteStatus;
    ShowBusy(true);
    const auto invite = Spindrel().Client.CreatePartyInviteForTournament(tournamentId_, nick, hash);
    co_await Done(invite);
    // Comes before the outcome is looked at, so that the button is back after any failure and the
    // user can try again.
    ShowBusy(false);

    // An operation that failed has its own message; the status in Result is read only when it went
    // through.
    if (invite.HasError()) {
        error_->ShowError(invite.ErrorMessage());
    } else if (invite.Result() == Ok) {
        inviteToPartyContainer_->SetActive(false);
    } else {
        error_->ShowError(Translate(invite.Result() == InvalidTournamentId ? "Tournament/Party/NoSuchTournament"
                                                                           : "Tournament/Party/InviteFailed"));
    }
}

void GUITournamentPartyInvite::ShowBusy(bool busy) const {
    inviteButton_->SetActive(!busy);
    processingIndicator_->SetActive(busy);
}

void GUITournamentInvitesScreen::Describe(Fields& fields) {
    fields.Required("partyInviteList", partyInviteList_);
    fields.Required("tournamentInvitesContainer", loading_.content);
    fields.Required("loadingIndicator", loading_.indicator);
    fields.Action("ProcessPartyInvite", &GUITournamentInvitesScreen::ProcessPartyInvite);
}

Routine GUITournamentInvitesScreen::Load() {
    loading_.Show(true);
    // Both loads end before BindData, because the rows look up their tournament and the list
    // itself is drawn from the notifications. Neither outcome is checked, so a failed load still
    // ends in a list of what the client has.
    co_await Done(Spindrel().Client.LoadTournamentList());
    co_await Done(Spindrel().Client.LoadNotifications());
    loading_.Show(false);
    BindData();
}

void GUITournamentInvitesScreen::ProcessPartyInvite(const PartyInvitePtr& invite, bool accepted) {
    // The list is built anew once the answer is in, from the invitations that are still open then.
    AnswerPartyInvite(invite, accepted, *partyInviteList_, {WhileEnabled(), [this] { BindData(); }});
}

}  // namespace fizzwick
