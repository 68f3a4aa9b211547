#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/layers/view.h"
#include "framework/records/friend.h"
#include "multiplayer/social/friends/player_statuses.h"
#include "services/protocol/backend/social_records.h"

namespace fizzwick {

class Button;
class InputField;
class FriendInFriendList;
class ReceivedFriendRequestInFriendList;

namespace services {
struct RoomPlayer;
enum class RoomError : int16_t;
}  // namespace services

/// The friends screen: requests on top, then the friends, and a panel to send a request by name. Even while hidden it
/// loads the lists when chat connects, records every presence, and keeps the invitation states in step with the room.
class FriendListView : public View {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    void onHide() override;

    /// The presence of every player ever reported, for as long as the game runs.
    static CachedPlayerStatuses& cachedPlayerStatuses();
    /// Whose presence is being probed; empty while none is.
    static const std::string& userIdOfPotentialFriend() { return CachedPlayerStatuses::PotentialFriend(); }

    /// Links the rows for a controller, keeping `keep` selected if given.
    void SetNavigation(const Ref<Node>& keep = {});
    void FriendListUpdate() { RefreshFriendRows(true); }
    void FriendListUpdateWithoutNavigationReset() { RefreshFriendRows(false); }

    /// Top to bottom, for a test.
    std::vector<std::string> ShownNames() const;

private:
    void OnEnable() override;
    /// O tells a developer whether this client is the room's master.
    void Update() override;

    void Rebuild();
    void AddFriendRow(Friend& entry);
    void AddRequestRow(const services::FriendRequestUser& user);
    void RefreshFriendRows(bool navigate);
    void RefreshRequestRows();
    void NavigateSoon();
    static void LinkRequests(const std::vector<Ref<ReceivedFriendRequestInFriendList>>& requests);
    static void LinkFriends(const std::vector<Ref<FriendInFriendList>>& rows);
    void LinkSeam(const std::vector<Ref<ReceivedFriendRequestInFriendList>>& requests,
                  const std::vector<Ref<FriendInFriendList>>& rows);

    void OnUserStatusChanged(const std::string& user, int status, bool gotMessage, const std::string& message);
    void OnPlayerConnectionChanged(const services::RoomPlayer& player, bool connected);
    void OnSwitchedMaster();
    void OnJoinRoomFailed(services::RoomError error);

    void OpenPanel();
    void ClosePanel();
    void Send();

    Ref<FriendInFriendList> friendRowTemplate_;
    Ref<ReceivedFriendRequestInFriendList> requestRowTemplate_;
    Ref<Node> spawnLocation_;
    Ref<Node> sendFriendRequestLayer_;
    Ref<Button> openSendFriendRequestLayer_;
    Ref<Button> closeSendFriendRequestLayer_;
    Ref<Button> sendFriendRequestButton_;
    Ref<InputField> sendFriendRequestInputField_;

    std::map<std::string, Ref<FriendInFriendList>> friendsInFriendList_;
    std::map<std::string, Ref<ReceivedFriendRequestInFriendList>> receivedFriendRequestsInFriendList_;
    RoutineHandle navigation_;
};

/// Remembers who played the last party match with this player.
class FriendListContainer : public Component {
public:
    /// The ids of the last match's other players, as the room expected them.
    static std::vector<std::string>& recentlyPlayedIds();

private:
    void OnEnable() override;
};

}  // namespace fizzwick
