/*
 * Declares the hub's sign-up block, which is given a tournament, draws itself from it and handles
 * the actions of its button and its two lists. Initialize sets the tournament and clears old
 * state, and BindData sets it and draws. The tournament is held only while the block is enabled,
 * so it has to be set again after the block was disabled.
 */
#pragma once

#include <set>

#include "tournaments/kit/screens.h"
#include "tournaments/party/party_rows.h"

namespace fizzwick {

class Button;
class GUIErrorController;
class GUIProgressHandlerComponent;
class GUIWarningController;

/// The hub's block for signing up, with the user's party and the invitations to other parties.
class GUITournamentRegistration : public GUITournamentComponent {
public:
    void Describe(Fields& fields) override;
    void Initialize(const TournamentPtr& tournament) override;
    void BindData(const TournamentPtr& tournament) override;

    void SignUp();
    void RemovePartyUser(int64_t userId);
    void ProcessPartyInvite(const PartyInvitePtr& invite, bool accepted);

    std::string GetTournamentRegistrationStatus() const;
    std::string GetUserRegistrationStatus() const;

private:
    void OnEnable() override;
    void OnDisable() override { tournament_.reset(); }
    void Bind();
    void BindWarning() const;
    void BindSignUpButton() const;
    void BindParty() const;
    void BindInvites() const;
    Routine SignUpRoutine(TournamentPtr tournament);
    Routine RemovePartyUserRoutine(int64_t userId);

    TournamentPtr tournament_;
    // Ids of members whose removal awaits an answer; BindParty marks their rows from it.
    std::set<int64_t> processingPartyMembers_;
    // Tells SignUp whether an earlier sign-up is still running.
    RoutineHandle signingUp_;
    Ref<Label> registrationStatus_;
    Color successTextColor_;
    Color failTextColor_;
    Ref<Button> signupButton_;
    Ref<Node> signupIndicator_;
    Ref<GUITournamentPartyList> partyList_;
    Ref<GUITournamentPartyInviteList> partyInviteList_;
    Ref<GUIWarningController> warning_;
    Ref<GUIErrorController> error_;
    Ref<GUIProgressHandlerComponent> progressHandler_;
    Ref<Label> costText_;
    /// Shown instead of the ticket and its "0" when the sign-up costs nothing.
    Ref<Node> price_;
    // Active when the ticket fee is 0, with price_ active for any other amount. Both are optional,
    // and they are switched only if both are set.
    Ref<Node> free_;
};

}  // namespace fizzwick
