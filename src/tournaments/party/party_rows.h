#pragma once

// The rows of a party's members, and of the invitations to other parties.

#include "tournaments/kit/group_list.h"
#include "tournaments/kit/service.h"

namespace fizzwick {

class GUITournamentInfo;
class Label;

using RemovePartyMemberEvent = Event<int64_t>;
using InvitePartyMemberEvent = Event<int64_t>;
using PartyInviteResolveEvent = Event<PartyInvitePtr, bool>;

/// One slot of a party. A free one has no user.
struct PartyMemeber {
    int64_t tournamentId = 0;
    int64_t userId = 0;
    std::optional<services::TournamentParty::User> user;
    bool isProcessing = false;
};

class GUITournamentPartyListItem : public GUIGroupListItemController<PartyMemeber> {
public:
    void Describe(Fields& fields) override;

private:
    void OnInitializeItem(const Item& item) override;

    Ref<Node> signupConfirmIndicator_;
    Ref<Label> nickName_;
    Ref<Node> leavePartyButton_;
    Ref<Node> kickUserButton_;
    Ref<Node> inviteToPartyButton_;
    Ref<Node> processingIndicator_;
    RemovePartyMemberEvent onRemovePartyMember_;
    InvitePartyMemberEvent onInvitePartyMember_;
};

class GUITournamentPartyInviteListItem : public GUIGroupListItemController<PartyInvitePtr> {
public:
    void Describe(Fields& fields) override;

private:
    void OnInitializeItem(const Item& invite) override;

    Ref<Label> messageText_;
    Color nickNameColor_;
    Ref<Node> acceptButton_;
    Ref<Node> declineButton_;
    Ref<Node> processingIndicator_;
    Ref<GUITournamentInfo> tournamentInfo_;
    PartyInviteResolveEvent onPartyInviteResolve_;
};

using GUITournamentPartyList = GUIGroupListController<GUITournamentPartyListItem>;
using GUITournamentPartyInviteList = GUIGroupListController<GUITournamentPartyInviteListItem>;

/// Accepts or declines, shows the rows as being at work, and calls `done` either way.
void AnswerPartyInvite(const PartyInvitePtr& invite, bool accepted, GUITournamentPartyInviteList& list,
                       Callback<> done);

/// Those that wait for an answer: of one tournament, or with the id 0 of all.
std::vector<PartyInvitePtr> OpenPartyInvites(int64_t tournamentId);

}  // namespace fizzwick
