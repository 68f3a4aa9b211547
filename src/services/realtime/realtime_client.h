#pragma once

// The game's end of the lobby, of rooms and of a room's match. Call Service once a frame: every notification is raised
// from there, and its handlers may call anything but Service. docs/realtime.md has examples.
//
// An operation returns false, and does nothing, when the client is in no state for it or it is over a limit.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/lifetime.h"
#include "base/signal.h"
#include "lockstep/net/link.h"
#include "services/protocol/realtime/rooms.h"
#include "services/realtime/room_replica.h"
#include "services/realtime/server_channel.h"

namespace fizzwick::services {

enum class NetworkProtocol { Udp, Tcp };

struct RealtimeSettings {
    /// Must be the signed-in player's id.
    std::string userId{};
    std::string nickname{};
    /// Only games of one version meet.
    std::string gameVersion{};
    /// `none` is the best region.
    Region region = Region::none;
    /// A wish: a server that speaks only UDP, as ours does, is reached by UDP.
    NetworkProtocol protocol = NetworkProtocol::Udp;
};

enum class RealtimeState { Disconnected, Connecting, InLobby, Joining, InRoom, Leaving, Disconnecting };

class RealtimeClient {
public:
    /// The dialer must outlive the client.
    RealtimeClient(Dialer& dialer, TokenSource tokens);

    void Service();

    // The connection. It enters the lobby by itself, after connecting and after every room.

    /// Only while disconnected.
    bool Connect(RealtimeSettings settings);
    /// With the settings of the last Connect, but for these two.
    bool ConnectToRegion(Region region, std::string gameVersion);
    void Disconnect();

    RealtimeState State() const { return state_; }
    /// From Connect until Disconnect or the loss, so also while still connecting.
    bool IsConnected() const { return channel_.Active(); }
    /// In the lobby or in a room, and not on the way between them.
    bool IsReady() const { return InLobby() || InRoom(); }
    /// Both turn false as soon as a join or a leave is asked for.
    bool InLobby() const { return state_ == RealtimeState::InLobby; }
    bool InRoom() const { return state_ == RealtimeState::InRoom; }

    /// That of the latest connection.
    Region CurrentRegion() const { return region_; }
    /// Empty until a server has named them.
    const std::vector<Region>& AvailableRegions() const { return regions_; }
    /// Where `none` leads. If none is set, the server's choice becomes the best region.
    Region BestRegion() const { return bestRegion_; }
    void SetBestRegion(Region region);
    /// Starts from the `stored` best region, and hands each new one to `store`.
    void KeepBestRegion(Region stored, Callback<Region> store);

    // The lobby.

    /// The visible rooms, oldest first. Not kept up outside the lobby.
    const std::vector<RoomListing>& RoomList() const { return roomList_; }
    /// Finds the hidden rooms that would let this player in too, and works from inside a room. If it returns true the
    /// answer comes once: none when there is no such room, or when the connection ends first.
    bool LookUpRoom(std::string name, Callback<const std::optional<RoomListing>&> answer);
    /// Answered by OnFriendsFound. A user who is no friend, and whose room would not let this player in, is offline.
    bool FindFriends(std::vector<std::string> userIds);
    const std::vector<FriendLocation>& Friends() const { return friends_; }

    /// Both work from the lobby, and straight after LeaveRoom. Places are held for the expected users.
    /// JoinRoom is also the way back into a match: a closed room readmits whoever dropped out of it.
    bool JoinRoom(std::string name, std::vector<std::string> expectedUsers = {});
    bool JoinOrCreateRoom(std::string name, RoomOptions options, std::vector<std::string> expectedUsers = {});

    // The room. Writes show in this client's copy at once, and are reported to everybody, the writer too.

    /// The room keeps the player's place if it is closed or the player has been in its match.
    bool LeaveRoom();

    /// Null unless InRoom.
    const Room* CurrentRoom() const { return InRoom() ? &replica_.View() : nullptr; }
    const RoomPlayer& LocalPlayer() const { return local_; }
    bool IsMaster() const { return InRoom() && local_.isMaster; }

    /// Anybody in the room may.
    bool SetRoomProperties(const PropertyChanges& changes);
    /// Only the master may: `ChangeRoomSettings({.open = false, .visible = false})`.
    bool ChangeRoomSettings(const SettingsChange& change);
    /// Takes effect with OnMasterChanged. For the master, or for anybody when `player` is the RoomOptions::leader.
    bool SetMaster(const RoomPlayer& player);

    /// In any state. The player's properties travel with it into every room.
    bool SetPlayerProperties(const PropertyChanges& changes);
    /// Tells nobody.
    void ForgetPlayerProperty(std::string_view key);

    /// Reliable, and in order with properties and other calls. A master's call to the master comes back to it.
    bool Call(CallTarget target, std::string method, ByteView argument = {});

    /// What a lockstep session talks to the room's relay through. Null unless InRoom; mute once the room is left.
    std::shared_ptr<lockstep::Link> MatchLink() const { return InRoom() ? matchLink_ : nullptr; }

    /// The server has admitted us to this region.
    Signal<Region> OnConnectedToRegion;
    Signal<> OnConnected;
    /// One of these two comes before OnDisconnected, unless the game itself asked to disconnect.
    Signal<DisconnectReason> OnConnectFailed;
    Signal<DisconnectReason> OnConnectionLost;
    Signal<> OnDisconnected;

    /// The room list is in hand by then, and OnRoomListUpdated follows.
    Signal<> OnJoinedLobby;
    /// Before the room's OnCreatedRoom and OnJoinedRoom.
    Signal<> OnLeftLobby;
    /// At least once a second in the lobby, whether or not anything changed.
    Signal<> OnRoomListUpdated;
    Signal<> OnFriendsFound;

    /// Before OnJoinedRoom, and already InRoom.
    Signal<> OnCreatedRoom;
    Signal<> OnJoinedRoom;
    /// The client is InLobby again when these three are raised. OnRoomNotFound comes before its OnJoinRoomFailed.
    Signal<RoomError> OnCreateRoomFailed;
    Signal<RoomError> OnJoinRoomFailed;
    Signal<> OnRoomNotFound;
    /// Also when the connection ends in a room, before OnDisconnected.
    Signal<> OnLeftRoom;

    Signal<const RoomPlayer&> OnPlayerJoined;
    /// The player as it last was. If it was the master, OnMasterChanged has come first.
    Signal<const RoomPlayer&> OnPlayerLeft;
    Signal<const RoomPlayer&> OnMasterChanged;
    Signal<const PropertyChanges&> OnRoomPropertiesChanged;
    Signal<const RoomPlayer&, const PropertyChanges&> OnPlayerPropertiesChanged;
    /// The sender, as the server vouches; the method; the argument.
    Signal<const RoomPlayer&, const std::string&, const Bytes&> OnCall;

private:
    bool Welcomed() const { return IsConnected() && state_ != RealtimeState::Connecting; }
    bool Join(to_server::JoinRoom request);
    void SendJoin(to_server::JoinRoom request);
    void EnterLobby();
    void ReportLobby();
    void MergeRoomList(to_client::RoomList& list);
    void OpenMatchLink(uint32_t visit);
    void ReportRoomLeft();
    void AdoptMaster(int32_t actor);
    void ReportMaster();

    void HandleClosed(const ServerChannel::Closed& closed);
    void Dispatch(ServerMessage& message);

    void Handle(to_client::Welcome& welcome);
    void Handle(to_client::RoomList& list);
    void Handle(to_client::Joined& joined);
    void Handle(to_client::JoinRefused& refusal);
    void Handle(to_client::RoomLookedUp& answer);
    void Handle(to_client::FriendsFound& answer);

    void HandleInRoom(MatchPacket& packet);
    void HandleInRoom(to_client::PlayerJoined& joined);
    void HandleInRoom(to_client::PlayerLeft& left);
    void HandleInRoom(to_client::MasterChanged& change);
    void HandleInRoom(to_client::RoomPropertiesChanged& change);
    void HandleInRoom(to_client::RoomPropertiesRefused& refusal);
    void HandleInRoom(to_client::SettingsChanged& change);
    void HandleInRoom(to_client::PlayerPropertiesChanged& change);
    void HandleInRoom(to_client::Called& call);

    ServerChannel channel_;
    RealtimeState state_ = RealtimeState::Disconnected;
    RealtimeSettings settings_;
    Region region_ = Region::none;
    Region bestRegion_ = Region::none;
    Callback<Region> storeBestRegion_;
    std::vector<Region> regions_;

    std::vector<RoomListing> roomList_;
    std::vector<FriendLocation> friends_;
    std::deque<Callback<const std::optional<RoomListing>&>> lookUps_;
    /// Asked for while leaving. It waits for OnLeftRoom, whose handlers may still change the player's properties.
    std::optional<to_server::JoinRoom> joinAfterLeave_;
    bool lobbyReported_ = false;

    RoomPlayer local_;
    RoomReplica replica_;
    /// From the join until OnLeftRoom.
    std::shared_ptr<lockstep::QueuedLink> matchLink_;
    uint32_t visit_ = 0;
    Lifetime visitLife_;
};

}  // namespace fizzwick::services
