#pragma once

// Inviting somebody, and the screen with all the invitations that the user has had.

#include "tournaments/kit/screens.h"
#include "tournaments/party/party_rows.h"

namespace fizzwick {

class GUIErrorController;
class InputField;

/// The dialog in which a nick and its number are typed.
class GUITournamentPartyInvite : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(int64_t tournamentId);
    void Invite();

private:
    Routine InviteRoutine(std::string nick, int hash);
    void ShowBusy(bool busy) const;

    int64_t tournamentId_ = 0;
    Ref<Label> infoText_;
    Ref<InputField> nicknameInput_;
    Ref<Node> inviteButton_;
    Ref<GUIErrorController> error_;
    Ref<Node> processingIndicator_;
    Ref<Node> inviteToPartyContainer_;
};

class GUITournamentInvitesScreen : public GUIScreen {
public:
    void Describe(Fields& fields) override;
    void ProcessPartyInvite(const PartyInvitePtr& invite, bool accepted);

private:
    void OnEnable() override { StartRoutine(Load()); }
    Routine Load();
    void BindData() { partyInviteList_->InitializeList(OpenPartyInvites(0)); }

    Ref<GUITournamentPartyInviteList> partyInviteList_;
    LoadingState loading_;
};

}  // namespace fizzwick
