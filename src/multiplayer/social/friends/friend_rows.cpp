/*
 * Draws one friend or one received request as a row and turns its button clicks into
 * FriendListActions calls. A friend row keeps a copy of its Friend and leaves the invite, cancel
 * and kick buttons to InviteCancelButtonContainer, which shows the one that fits the invitation
 * status. FriendListView fills the rows through UpdateFriend, Init and UpdateFriendRequest. After
 * an invite, a cancel or a kick the row updates the shared record, its copy and its buttons, then
 * has the view link the rows again.
 */
#include "multiplayer/social/friends/friend_rows.h"

#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/net/realtime.h"
#include "framework/overlays/info_box_manager.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "match/session/local_runtime_player_manager.h"
#include "multiplayer/social/friends/friend_list_actions.h"
#include "multiplayer/social/friends/friend_list_view.h"
#include "multiplayer/social/notifications/notification_badges.h"
#include "multiplayer/social/party/friend_invite_handler.h"

namespace fizzwick {
namespace {

namespace Toasts = ScriptLocalization::ToastNotifications;

void Inform(const ScriptTerm& term) {
    ToastNotificationsManager::Instance()->ShowInfo(term);
}

}  // namespace

void InviteCancelButtonContainer::Describe(Fields& fields) {
    fields.Required("inviteButton", inviteButton_);
    fields.Required("cancelButton", cancelButton_);
    fields.Required("kickButton", kickButton_);
    fields.Required("onlineColor", onlineColor_);
    fields.Required("offlineColor", offlineColor_);
}

void InviteCancelButtonContainer::UpdateStatus(InvitationStatus status) {
    // Stored even if all three buttons end up hidden, because GetActiveButton answers from it.
    invitationStatus = status;
    // The custom lobby has a list of its own to remove players from.
    const bool hideAll = status == InvitationStatus::Kickable && IsShown(Layer::CustomMatchLobby);
    // The three conditions exclude each other, so at most one button is on. A Kickable friend seen
    // from the custom lobby has none.
    inviteButton_->SetActive(!hideAll && status == InvitationStatus::Invitable);
    cancelButton_->SetActive(!hideAll && status == InvitationStatus::Invited);
    kickButton_->SetActive(!hideAll && status == InvitationStatus::Kickable);
}

void InviteCancelButtonContainer::SetTint(int presenceStatus) {
    // In a room the master alone may invite, so for anyone else the button looks offline even if
    // the friend has status 2. It is merely tinted: a click still goes through and Invite explains
    // the refusal.
    const bool mayNotInvite = Realtime().InRoom() && !Realtime().IsMaster();
    inviteButton_->color = presenceStatus == 0 || mayNotInvite ? offlineColor_ : onlineColor_;
}

// Goes by status and not by visibility, so the button returned may be hidden; a caller that needs
// a visible one has to check.
const Ref<Button>& InviteCancelButtonContainer::GetActiveButton() const {
    switch (invitationStatus) {
        case InvitationStatus::Invited: return cancelButton_;
        case InvitationStatus::Kickable: return kickButton_;
        case InvitationStatus::Invitable: break;
    }
    return inviteButton_;
}

void FriendInFriendList::Describe(Fields& fields) {
    fields.Required("inviteCancelButtonContainer", inviteCancelButtonContainer_);
    fields.Required("nameText", nameText_);
    fields.Required("statusImage", statusImage_);
    fields.Required("inviteFriend", inviteFriend_);
    fields.Required("removeFriend", removeFriend_);
    fields.Required("cancelInvite", cancelInvite_);
    fields.Required("kickFriend", kickFriend_);
    fields.Required("inspectFriend", inspectFriend_);
    fields.Optional("onlineColor", onlineColor_);
    fields.Optional("offlineColor", offlineColor_);
}

void FriendInFriendList::OnEnable() {
    Listen(inviteFriend_->onClick, &FriendInFriendList::Invite);
    Listen(cancelInvite_->onClick, [this] { CancelOrKick(false); });
    Listen(kickFriend_->onClick, [this] { CancelOrKick(true); });
    Listen(removeFriend_->onClick, &FriendInFriendList::ConfirmRemoval);
}

void FriendInFriendList::UpdateFriend(const Friend& entry) {
    // A copy, so a change of status in the manager's list does not show here until the next
    // UpdateFriend. Invite and CancelOrKick therefore write to both.
    friend_ = entry;
    // The row is off while its parts change and comes back on at the end.
    SetActive(false);
    nameText_->SetText(entry.Name());
    // Status 2 and status 0 set a colour; any other value leaves the image as it was.
    if (entry.userStatus.status == 2) statusImage_->color = onlineColor_;
    if (entry.userStatus.status == 0) statusImage_->color = offlineColor_;
    inviteCancelButtonContainer_->UpdateStatus(entry.invitationStatus);
    inviteCancelButtonContainer_->SetTint(entry.userStatus.status);
    SetActive(true);
}

// The checks run from the game mode to the friend and then to the player's own party, and the
// first that fails gives the toast. None of them changes the status, so the button stays as it is.
void FriendInFriendList::Invite() {
    if (Events::Instance()->GetGameplayStatus() == GameplayStatus::Ranked) return Inform(Toasts::ModeOnlySolo);
    if (!friend_.userStatus.IsOnline()) return Inform(Toasts::FriendIsOffline);
    // A player who is alone may invite without being master; in company it takes the master.
    if (!FriendInviteHandler::PlayerIsAlone() && !Realtime().IsMaster()) return Inform(Toasts::CantInviteNotMaster);
    if (LocalRuntimePlayerManager::Instance()->Players.size() > 1) return Inform(Toasts::LeaveLobbyForOnlineGame);
    FriendListActions::InviteFriend(friend_);
    // The shared record is set for later refreshes, and the copy and the buttons for this row now.
    // Renavigate comes last, because the button to select is the one UpdateStatus has just
    // switched on.
    FriendListActions::UpdateFriendInvitationStatus(friend_.Id(), InvitationStatus::Invited);
    friend_.invitationStatus = InvitationStatus::Invited;
    inviteCancelButtonContainer_->UpdateStatus(InvitationStatus::Invited);
    Renavigate();
}

void FriendInFriendList::CancelOrKick(bool kick) {
    // For an offline friend the status stays too, so an Invited row keeps its cancel button.
    if (!friend_.userStatus.IsOnline()) return Inform(Toasts::FriendIsOffline);
    if (kick) {
        FriendListActions::KickFriend(friend_);
    } else {
        FriendListActions::CancelFriendInvite(friend_);
    }
    // Cancelling and kicking end in the same state, so the invite button returns either way.
    FriendListActions::UpdateFriendInvitationStatus(friend_.Id(), InvitationStatus::Invitable);
    friend_.invitationStatus = InvitationStatus::Invitable;
    inviteCancelButtonContainer_->UpdateStatus(InvitationStatus::Invitable);
    // The tint depends on the room as well as on the presence, so it is worked out again for the
    // invite button that has just come back.
    if (kick) inviteCancelButtonContainer_->SetTint(friend_.userStatus.status);
    Renavigate();
}

void FriendInFriendList::ConfirmRemoval() {
    namespace Shared = ScriptLocalization::Shared;
    InfoBoxManager& box = *InfoBoxManager::Instance();
    box.SetButtonTexts(Shared::YesText, Shared::NoText, "");
    // Copied before the box opens, so the friend removed is the one named in the warning, even if
    // the row is updated while the player decides.
    const Friend unwanted = friend_;
    box.ShowGeneric(Shared::WarningText,
                    ScriptLocalization::InfoBox::UnfriendUserWarning.With("{FRIEND}", unwanted.Name()),
                    {this,
                     [unwanted] {
                         LogInfo("RemoveFriend called");
                         FriendListActions::RemoveFriend(unwanted);
                     }},
                    InfoBoxManager::JustClose());
}

void FriendInFriendList::Renavigate() {
    // Passes the row's current party button as the one to keep selected; the button that was
    // clicked has just been hidden. A row without a view skips this.
    if (friendlistView) friendlistView->SetNavigation(&inviteCancelButtonContainer_->GetActiveButton()->GetNode());
}

void ReceivedFriendRequestInFriendList::Describe(Fields& fields) {
    fields.Required("nameText", nameText_);
    fields.Required("notificationItem", notificationItem_);
    fields.Required("acceptButton", acceptButton_);
    fields.Required("refuseButton", refuseButton_);
}

void ReceivedFriendRequestInFriendList::OnEnable() {
    // The user is read at the click, so a later UpdateFriendRequest takes effect without listening
    // again.
    Listen(acceptButton_->onClick, [this] { FriendListActions::AcceptFriendRequest(friendRequestUser_); });
    Listen(refuseButton_->onClick, [this] { FriendListActions::RejectFriendRequest(friendRequestUser_); });
}

// For a new row: besides the text it sets the notification state, with the sender's name as its
// key. Later changes go through UpdateFriendRequest alone.
void ReceivedFriendRequestInFriendList::Init(const services::FriendRequestUser& friendRequestUser) {
    UpdateFriendRequest(friendRequestUser);
    notificationItem_->SetNotificationState(friendRequestUser.userName);
}

void ReceivedFriendRequestInFriendList::UpdateFriendRequest(const services::FriendRequestUser& user) {
    friendRequestUser_ = user;
    nameText_->SetText(user.userName);
}

}  // namespace fizzwick
