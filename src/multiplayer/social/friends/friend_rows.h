#pragma once

#include "engine/math.h"
#include "engine/scene.h"
#include "framework/records/friend.h"
#include "services/protocol/backend/social_records.h"

namespace fizzwick {

class Button;
class Image;
class Label;
class FriendListView;
class NotificationItem;

/// A friend row's invite, cancel and kick: the one that fits the invitation's state.
class InviteCancelButtonContainer : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateStatus(InvitationStatus invitationStatus);
    /// Greys the invite out for a friend who is offline, or when this player may not invite.
    void SetTint(int presenceStatus);
    const Ref<Button>& GetActiveButton() const;

    InvitationStatus invitationStatus = InvitationStatus::Invitable;

private:
    Ref<Button> inviteButton_;
    Ref<Button> cancelButton_;
    Ref<Button> kickButton_;
    Color onlineColor_;
    Color offlineColor_;
};

/// The row of one friend.
class FriendInFriendList : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateFriend(const Friend& entry);

    const Friend& GetFriend() const { return friend_; }
    InviteCancelButtonContainer& Buttons() const { return *inviteCancelButtonContainer_; }
    const Ref<Button>& InviteButton() const { return inviteFriend_; }
    const Ref<Button>& RemoveButton() const { return removeFriend_; }
    const Ref<Button>& InspectButton() const { return inspectFriend_; }

    Ref<FriendListView> friendlistView;

private:
    void OnEnable() override;
    void Invite();
    void CancelOrKick(bool kick);
    void ConfirmRemoval();
    void Renavigate();

    Ref<InviteCancelButtonContainer> inviteCancelButtonContainer_;
    Ref<Label> nameText_;
    Ref<Image> statusImage_;
    Ref<Button> inviteFriend_;
    Ref<Button> removeFriend_;
    Ref<Button> cancelInvite_;
    Ref<Button> kickFriend_;
    Ref<Button> inspectFriend_;
    Color onlineColor_{0, 1, 0, 1};
    Color offlineColor_{1, 0, 0, 1};
    Friend friend_;
};

/// The row of a request that another player sent.
class ReceivedFriendRequestInFriendList : public Component {
public:
    void Describe(Fields& fields) override;

    /// Also marks the row as new if the request is.
    void Init(const services::FriendRequestUser& friendRequestUser);
    void UpdateFriendRequest(const services::FriendRequestUser& receivedFriendRequestUser);

    const services::FriendRequestUser& User() const { return friendRequestUser_; }
    const Ref<Button>& AcceptButton() const { return acceptButton_; }
    const Ref<Button>& RefuseButton() const { return refuseButton_; }

private:
    void OnEnable() override;

    Ref<Label> nameText_;
    Ref<NotificationItem> notificationItem_;
    Ref<Button> acceptButton_;
    Ref<Button> refuseButton_;
    services::FriendRequestUser friendRequestUser_;
};

}  // namespace fizzwick
