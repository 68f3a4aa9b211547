/*
 * Runs the sign-up block of a tournament: its status line, fee, button, warning, party and
 * invitations. Everything visible is derived from the tournament by Bind, which the actions call
 * again when they finish, so no action has to patch single widgets back into shape. Signing up
 * reloads the data, checks whether the player may join and can pay, and only then asks the
 * service. Removing a member marks that member as being processed until the answer arrives.
 * Disabling the block drops the tournament, after which Bind does nothing until a new one is set.
 */
#include "tournaments/party/registration.h"

#include "backend/play_fab_manager.h"
#include "engine/localization.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/info_box_manager.h"
#include "tournaments/kit/widgets.h"

namespace fizzwick {

namespace {

constexpr std::string_view kTickets = "TT";

void Refuse(const ScriptTerm& reason) {
    InfoBoxManager& box = *InfoBoxManager::Instance();
    box.ShowGeneric(ScriptLocalization::Shared::ErrorText, reason, {}, {}, InfoBoxManager::JustClose());
    box.SetButtonTexts("", "", ScriptLocalization::Shared::OkayText);
}

// Checks every fee item instead of stopping at the first failure. A fee of 3 tickets with 2 in the
// inventory is refused with a message; an item under another id blocks the sign-up too, but is
// only logged. A tournament without fee items passes.
bool CanPayFee(const Tournament& tournament) {
    bool can = true;
    for (const services::TournamentItem& item : tournament.EntryFee.Items) {
        if (item.ExternalId != kTickets) {
            LogError("[GUITournamentRegistration] Unhandled tournament fee id: {}", item.ExternalId);
            can = false;
        } else if (item.Amount > PlayFabManager::Instance()->Inventory.CurrencyTournamentTickets) {
            Refuse(ScriptLocalization::InfoBox::NotEnoughTournamentTickets);
            can = false;
        }
    }
    return can;
}

/// Tells the player why not. For a guest the other checks are left to the service.
bool MaySignUp(const Tournament& tournament) {
    if (PlayFabManager::Instance()->Profile.PlayerNotRegistered()) {
        // Only the presence of the key counts; its value is not read.
        if (!tournament.CustomProperties.Properties.contains("requiresQuilloId")) return true;
        InfoBoxManager::Instance()->ShowGeneric(ScriptLocalization::Shared::WarningText,
                                                ScriptLocalization::InfoBox::RegisterToParticipateInTournament);
        return false;
    }
    // Administrators are turned away before the fee is looked at, so they see one message and not
    // a second one about tickets.
    if (!tournament.IsAdministrator) return CanPayFee(tournament);
    Refuse(ScriptLocalization::InfoBox::TournamentAdminSignupError);
    return false;
}

std::string RemovalError(services::TournamentRemoveUserStatus status) {
    using enum services::TournamentRemoveUserStatus;
    switch (status) {
        case UserIsNotPartyLeader: return Translate("Tournament/Party/OnlyLeaderRemoves");
        case TournamentRegistrationClosed: return Translate("Tournament/Party/RegistrationClosed");
        case UserIsNotSignedUp: return Translate("Tournament/Party/NotSignedUp");
        // Covers every status without a text of its own, including any that the service may add.
        default: return Translate("Tournament/Party/RemovalFailed");
    }
}

}  // namespace

void GUITournamentRegistration::Describe(Fields& fields) {
    fields.Required("registrationStatus", registrationStatus_);
    fields.Required("successTextColor", successTextColor_);
    fields.Required("failTextColor", failTextColor_);
    fields.Required("signupButton", signupButton_);
    fields.Required("signupIndicator", signupIndicator_);
    fields.Required("partyList", partyList_);
    fields.Required("partyInviteList", partyInviteList_);
    fields.Required("warning", warning_);
    fields.Required("error", error_);
    fields.Required("progressHandler", progressHandler_);
    fields.Required("costText", costText_);
    fields.Optional("price", price_);
    fields.Optional("free", free_);
    fields.Action("SignUp", &GUITournamentRegistration::SignUp);
    fields.Action("RemovePartyUser", &GUITournamentRegistration::RemovePartyUser);
    fields.Action("ProcessPartyInvite", &GUITournamentRegistration::ProcessPartyInvite);
}

// Resets what a previous tournament may have left behind but draws nothing; BindData or OnEnable
// does that. The indicator has to be switched off here, since BindSignUpButton hides the button
// for as long as it is on.
void GUITournamentRegistration::Initialize(const TournamentPtr& tournament) {
    tournament_ = tournament;
    processingPartyMembers_.clear();
    error_->HideError();
    signupIndicator_->SetActive(false);
}

void GUITournamentRegistration::OnEnable() {
    // Notifications are loaded first because BindInvites reads them. Without a tournament there is
    // nothing to show yet, as is the case after OnDisable until Initialize or BindData sets one.
    if (tournament_) Spindrel().Client.LoadNotifications().Then({this, &GUITournamentRegistration::Bind});
}

void GUITournamentRegistration::BindData(const TournamentPtr& tournament) {
    tournament_ = tournament;
    Bind();
}

// Needs a tournament, as does GetUserRegistrationStatus; Bind checks for one before calling
// either.
std::string GUITournamentRegistration::GetTournamentRegistrationStatus() const {
    if (tournament_->Status == TournamentStatus::NotStarted) return Translate("Tournament/Status/NotYetOpen");
    return Translate(tournament_->Status == TournamentStatus::InvitationOpen ? "Tournament/Status/RegistrationOpen"
                                                                             : "Tournament/Status/RegistrationClosed");
}

std::string GUITournamentRegistration::GetUserRegistrationStatus() const {
    // The order decides which text wins: a missing invitation to a closed circle first, then a
    // removal by an administrator, and only then the general sign-up status.
    const auto& invite = tournament_->Invite;
    if (!invite && tournament_->IsInvitationOnly) return Translate("Tournament/Status/NotInvited");
    if (invite && invite->Status == TournamentUserStatus::KickedOutByAdmin)
        return Colored(Translate("Tournament/Status/RemovedByAdmin"), failTextColor_);
    return SignUpStatusText(*tournament_, successTextColor_, failTextColor_);
}

void GUITournamentRegistration::Bind() {
    // Bind also runs as the callback of service calls, which can answer after OnDisable has
    // dropped the tournament.
    if (!tournament_) return;
    BindWarning();
    // The text is composed from the member and not from a copy, so it checks again for a
    // tournament that has gone in the meantime.
    registrationStatus_->Compose([this] {
        return tournament_ ? fmt::format("{} | {}", GetTournamentRegistrationStatus(), GetUserRegistrationStatus())
                           : "";
    });
    BindSignUpButton();
    BindParty();
    BindInvites();
    if (tournament_->Status == TournamentStatus::NotStarted) return progressHandler_->OnPreProgress();
    tournament_->Status == TournamentStatus::InvitationOpen ? progressHandler_->OnInProgress()
                                                            : progressHandler_->OnPostProgress();
}

void GUITournamentRegistration::BindWarning() const {
    // An incomplete party comes before the missing invitation: with 2 of 3 members the user is
    // told of the free place. Once neither applies, the warning of an earlier call has to be
    // hidden.
    if (IsSignedUp(*tournament_) && PartyUserCount(*tournament_) != tournament_->PartySize) {
        warning_->ShowWarning(
            Translate("Tournament/Party/NotFull", PartyUserCount(*tournament_), tournament_->PartySize));
    } else if (!tournament_->Invite && tournament_->IsInvitationOnly) {
        warning_->ShowWarning(Translate("Tournament/Party/InvitationOnly"));
    } else {
        warning_->HideWarning();
    }
}

void GUITournamentRegistration::BindSignUpButton() const {
    const auto& fees = tournament_->EntryFee.Items;
    // A fee without a ticket item counts as 0, which also selects the free variant below.
    const auto fee = std::ranges::find(fees, kTickets, &services::TournamentItem::ExternalId);
    const int amount = fee == fees.end() ? 0 : fee->Amount;
    costText_->SetText(std::to_string(amount));
    if (price_ && free_) {
        price_->SetActive(amount != 0);
        free_->SetActive(amount == 0);
    }

    const auto& invite = tournament_->Invite;
    const bool open = tournament_->Status == TournamentStatus::InvitationOpen;
    // A sign-up that failed in processing may be tried again. Without an invitation, the user is
    // welcome only where none is required.
    const bool welcome = invite ? invite->Status == TournamentUserStatus::Invited ||
                                      invite->Status == TournamentUserStatus::ProcessingSignupFail
                                : !tournament_->IsInvitationOnly;
    // Before the start the button is visible but cannot be pressed, as a preview. While
    // registration is open it is there for those not yet signed up, and afterwards it is hidden.
    const bool offered = tournament_->Status == TournamentStatus::NotStarted || (open && !IsSignedUp(*tournament_));
    // A rebind in the middle of a sign-up, for instance from an answered invitation, would
    // otherwise bring the button back beside the indicator.
    signupButton_->SetActive(offered && !signupIndicator_->ActiveSelf());
    signupButton_->SetInteractable(open && welcome);
}

void GUITournamentRegistration::BindParty() const {
    const bool shown = tournament_->PartySize >= 2 && tournament_->Party;
    partyList_->SetActive(shown);
    if (!shown) return;

    // Starts with free slots only and overwrites the first ones with users. A PartySize of 3 with
    // one user gives one member row and two free ones; users beyond PartySize are left out.
    std::vector<PartyMemeber> slots(tournament_->PartySize, {.tournamentId = tournament_->Id});
    const auto& users = tournament_->Party->PartyUsers;
    for (size_t i = 0; i < std::min(slots.size(), users.size()); ++i) {
        slots[i] = {tournament_->Id, users[i].UserId, users[i], processingPartyMembers_.contains(users[i].UserId)};
    }
    partyList_->InitializeList(slots);
}

void GUITournamentRegistration::BindInvites() const {
    const std::vector<PartyInvitePtr> invites = OpenPartyInvites(tournament_->Id);
    const bool shown = tournament_->PartySize >= 2 && IsSignedUp(*tournament_) && !invites.empty();
    partyInviteList_->SetActive(shown);
    if (shown) partyInviteList_->InitializeList(invites);
}

void GUITournamentRegistration::SignUp() {
    // The running routine blocks a second press, so one sign-up is in flight at a time.
    if (tournament_ && !signingUp_.IsRunning()) signingUp_ = StartRoutine(SignUpRoutine(tournament_));
}

// Holds its own pointer to the tournament, because OnDisable may reset the member while the
// routine waits.
Routine GUITournamentRegistration::SignUpRoutine(TournamentPtr tournament) {
    signupButton_->SetActive(false);
    signupIndicator_->SetActive(true);
    error_->HideError();
    // Has to come before MaySignUp, so that its checks read the reloaded data and not what the
    // block was opened with.
    co_await LoadAllData(tournament);

    if (MaySignUp(*tournament)) {
        const auto signUp = Spindrel().Client.SignupForTournament(tournament->Id);
        co_await Done(signUp);
        if (signUp.HasError()) {
            error_->ShowError(Translate("Tournament/Party/SignUpFailed", signUp.ErrorMessage()));
        } else {
            // A fee may have been paid, so the ticket balance is fetched again.
            PlayFabManager::Instance()->GetPlayerInventory();
        }
    }
    // The indicator goes off before Bind, or BindSignUpButton would keep the button hidden after a
    // refusal or an error.
    signupIndicator_->SetActive(false);
    Bind();
}

void GUITournamentRegistration::RemovePartyUser(int64_t userId) {
    if (tournament_) StartRoutine(RemovePartyUserRoutine(userId));
}

Routine GUITournamentRegistration::RemovePartyUserRoutine(int64_t userId) {
    // The id is in the set before the first Bind, which makes the member's row show its indicator
    // and hide its buttons. It is taken out again before the last Bind, on success and on failure
    // alike.
    processingPartyMembers_.insert(userId);
    Bind();
    const auto removal = Spindrel().Client.RemovePartyUser(tournament_->Id, userId);
    co_await Done(removal);

    if (removal.Result() == services::TournamentRemoveUserStatus::Ok) {
        error_->HideError();
        if (!IsSignedUp(*tournament_)) PlayFabManager::Instance()->GetPlayerInventory();  // The fee has come back.
    } else {
        error_->ShowError(RemovalError(removal.Result()));
    }
    processingPartyMembers_.erase(userId);
    Bind();
}

void GUITournamentRegistration::ProcessPartyInvite(const PartyInvitePtr& invite, bool accepted) {
    AnswerPartyInvite(invite, accepted, *partyInviteList_, {this, &GUITournamentRegistration::Bind});
}

}  // namespace fizzwick
