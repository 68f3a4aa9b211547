// FriendInviteView's side of invitations: the box that offers one, and the host's buttons.

#include "backend/play_fab_manager.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/info_box_manager.h"
#include "framework/records/friend.h"
#include "multiplayer/lobby/remote_player_slot.h"
#include "multiplayer/social/chat/photon_chat_manager.h"
#include "multiplayer/social/party/friend_invite_handler.h"
#include "multiplayer/social/party/friend_invite_view.h"

namespace fizzwick {
namespace {

namespace Shared = ScriptLocalization::Shared;

/// A peer's text, for a label that reads tags.
std::string WithoutTags(std::string_view text) {
    // A tag can't open without "<", so replacing that one sign is enough: "<b>Al" is shown as
    // "‹b>Al" and not in bold.
    return ReplaceAll(text, "<", "‹");
}

// Returns false every time, so that a check can log its reason and fail in one return statement.
bool Refuse(std::string_view reason) {
    LogWarning("{}", reason);
    return false;
}

}  // namespace

void FriendInviteView::ListenToInvitations() {
    Events::ChatEvents& chat = Events::Instance()->Chat;
    Listen(chat.OnSendPartyInvite, &FriendInviteView::SendPartyInvite);
    // Cancelling an invitation and kicking a member take the same path, since both come down to a
    // PlayFab id that loses its podium.
    const auto sendAway = [this](const Friend& unwanted) { SendAway(unwanted.playFabFriendInfo.FriendPlayFabId); };
    Listen(chat.OnCancelPartyInvite, sendAway);
    Listen(chat.OnKickFriend, sendAway);
    Listen(sendInviteButton_->onClick, &FriendInviteView::OnSendInviteButtonClicked);
}

void FriendInviteView::DisplayInviteRequest() {
    const Ref<FriendInviteHandler> handler = FriendInviteHandler::Instance();
    const std::optional<InviteRequest>& invite = handler->currentInviteRequest;
    if (!layerActive_ || !invite) return;
    // The flag falls before the handler acts, so a HideInviteRequest that runs during the answer
    // finds nothing to close. The inner lambda copies the handler and the method, because it is
    // called long after this function has returned.
    const auto answer = [&](void (FriendInviteHandler::*act)()) {
        return Callback<>(this, [this, handler, act] {
            displayedFriendInvite_ = false;
            (*handler.*act)();
        });
    };
    namespace Texts = ScriptLocalization::Menu_Main;
    // Region and name are copied into the composer, cleaned of tags, so the message doesn't depend
    // on the handler's request, which may be gone when the text is composed.
    const Wording message(
        Composer([region = WithoutTags(ToUpper(invite->ServerRegion)), user = WithoutTags(invite->NickName)] {
            return ReplaceAll(Texts::ReceivedInviteFrom("{REGION}", region), "{USER}", user);
        }));
    // Marks the box as this view's own. HideInviteRequest closes a box only while this is set.
    displayedFriendInvite_ = true;
    InfoBoxManager& box = *InfoBoxManager::Instance();
    box.SetButtonTexts(Shared::AcceptText, Shared::DeclineText, {});
    box.ShowGeneric(Texts::FriendInviteLayerHeadline, message, answer(&FriendInviteHandler::AcceptGameInvite),
                    answer(&FriendInviteHandler::DeclineGameInvite));
}

void FriendInviteView::HideInviteRequest() {
    // The exchange clears the flag as it reads it, so a second call closes nothing, and a box that
    // somebody else opened stays.
    if (std::exchange(displayedFriendInvite_, false)) InfoBoxManager::Instance()->CloseInfoBox(false);
}

void FriendInviteView::SendPartyInvite(const Friend& invited) {
    const auto& [id, name] = invited.playFabFriendInfo;
    // The invitation goes out first and doesn't depend on a podium. With all of them taken the
    // friend is still invited, just not shown.
    FriendInviteHandler::Instance()->StartSendingInvite(id);
    InviteSlot* slot = FindFreeSlot();
    // The last test keeps a friend who is invited twice from standing on two podiums.
    if (!slot || IsShown(Layer::Lobby) || FindSlotByPlayerId(id)) return;
    slot->SetSearching(id);
    slot->RemotePlayerSlot->SetUserName(name);
    SetPlayerVisibilities();
    RefreshUI();
}

void FriendInviteView::CancelInviteRequests(const DeclineInviteRequest& request) {
    InviteSlot* slot = FindSlotByPlayerId(request.SenderId);
    // Somebody without a podium changes nothing here, so nothing is redrawn.
    if (!slot) return;
    slot->Reset();
    SetPlayerVisibilities();
    RefreshUI();
}

// A friend who is invited, or a member. A party that nobody is left in or invited to is over.
void FriendInviteView::SendAway(const std::string& playfabId) {
    FriendInviteHandler& party = *FriendInviteHandler::Instance();
    party.SendCancelledInviteMessage(playfabId);
    LogInfo("canceled invite to {}", playfabId);
    // Frees the podium before the test below counts those still held. With one friend invited and
    // nobody else in the party, the count is then zero and the room is left; with two invited, the
    // other one keeps it open.
    CancelInviteRequests({{playfabId}});
    // A party that has a room to meet in again outlives an empty moment, so its name must be empty
    // too before the room is left.
    if (IsShown(Layer::Lobby) || !party.PlayerIsAlone() || !party.RematchRoomName.empty()) return;
    if (std::ranges::none_of(inviteSlots, &InviteSlot::IsOnlinePlayerAndSet)) party.LeaveRoom();
}

void FriendInviteView::OnInviteSlotButtonClicked(int slotIndex) {
    // Remembered until the account lookup has answered: InviteByName puts the friend on this
    // podium.
    currentSlot_ = slotIndex;
    friendInviteScreen_->SetActive(true);
    Focus(friendNameInputField_);
}

void FriendInviteView::OnSendInviteButtonClicked() {
    const std::string name = friendNameInputField_->Text();
    // The name is captured by value, as the input field may hold another one by the time the
    // answer comes.
    PlayFabManager::Instance()->GetAccountInfos(
        name, {this, [this, name](const std::string& id) { InviteByName(name, id); }});
}

void FriendInviteView::InviteByName(const std::string& name, const std::string& id) {
    // The backend's answer for an unknown name is an empty id. The invite screen is closed only
    // after both checks have passed, so after a refusal the user can correct the name at once.
    if (id.empty()) {
        LogInfo("Player does not exist");
        return InfoBoxManager::Instance()->ShowGeneric(Shared::ErrorText, ScriptLocalization::InfoBox::UserNotFound);
    }
    if (!InvitedPlayerNameIsValid(id)) return;
    friendInviteScreen_->SetActive(false);
    inviteSlots.at(currentSlot_).SetSearching(id);
    inviteSlots.at(currentSlot_).RemotePlayerSlot->SetUserName(name);
    PhotonChatManager::Instance()->AddFriends({id});
    FriendInviteHandler::Instance()->StartSendingInvite(id);
}

bool FriendInviteView::InvitedPlayerNameIsValid(const std::string& id) const {
    // Must come before the loop, where an empty id would equal that of any slot without an online
    // player.
    if (id.empty()) return Refuse("[FriendInvite] Invalid friend username.");
    if (EqualsIgnoringCase(id, PlayFabManager::Instance()->Profile.PlayfabID)) {
        return Refuse("[FriendInvite] Can't invite yourself.");
    }
    for (const InviteSlot& slot : inviteSlots) {
        if (!EqualsIgnoringCase(id, slot.playerPlayfabId)) continue;
        // A slot that still shows its loading image waits for an answer; without the image, its
        // player has already joined.
        return Refuse(slot.LoadingImage->ActiveSelf()
                          ? "[FriendInvite] Invitation to that user has alredy been sent. Cancel invite and try again"
                          : "[FriendInvite] Can't invite already joined players.");
    }
    // The meeting room is named by its members' ids, so an id found in the name belongs to a
    // member. An empty name contains no id, and everybody passes.
    return !Contains(FriendInviteHandler::Instance()->RematchRoomName, id) ||
           Refuse("Player with name already in Lobby");
}

}  // namespace fizzwick
