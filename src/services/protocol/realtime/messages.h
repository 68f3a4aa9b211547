#pragma once

// Everything that a game and the server say to each other about rooms, matches and chat. A message's place in its
// variant is its number on the wire: change kRealtimeProtocol with anything here.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/bytes.h"
#include "services/protocol/realtime/chat.h"
#include "services/protocol/realtime/rooms.h"

namespace fizzwick::services {

constexpr uint32_t kRealtimeProtocol = 2;

/// A packet of the lockstep protocol, in either direction.
struct MatchPacket {
    /// From Joined. Tells this room's packets from the stragglers of an earlier one.
    uint32_t visit = 0;
    Bytes packet{};

    static void Fields(auto& self, auto& wire) { wire(self.visit, self.packet); }
};

namespace to_server {

struct ForRooms {
    Region region = Region::none;
    std::string nickname{};

    static void Fields(auto& self, auto& wire) { wire(self.region, self.nickname); }
};

struct ForChat {
    int32_t status = kStatusOnline;
    std::string statusMessage{};

    static void Fields(auto& self, auto& wire) { wire(self.status, self.statusMessage); }
};

/// The first message of a connection. It stays first in the variant and starts with the protocol in every version.
struct Hello {
    uint32_t protocol = kRealtimeProtocol;
    std::string token{};
    /// Who the game believes it is. The token decides.
    std::string userId{};
    std::string gameVersion{};
    std::variant<ForRooms, ForChat> service{};

    static void Fields(auto& self, auto& wire) {
        wire(self.protocol, self.token, self.userId, self.gameVersion, self.service);
    }
};

struct JoinRoom {
    std::string name{};
    /// If given, a missing room is made.
    std::optional<RoomOptions> create{};
    std::vector<std::string> expectedUsers{};
    Properties playerProperties{};

    static void Fields(auto& self, auto& wire) {
        wire(self.name, self.create, self.expectedUsers, self.playerProperties);
    }
};

struct LeaveRoom {};

struct LookUpRoom {
    std::string name{};

    static void Fields(auto& self, auto& wire) { wire(self.name); }
};

struct FindFriends {
    std::vector<std::string> userIds{};

    static void Fields(auto& self, auto& wire) { wire(self.userIds); }
};

struct SetRoomProperties {
    PropertyChanges changes{};

    static void Fields(auto& self, auto& wire) { wire(self.changes); }
};

struct SetPlayerProperties {
    PropertyChanges changes{};

    static void Fields(auto& self, auto& wire) { wire(self.changes); }
};

struct SetMaster {
    int32_t actor = 0;

    static void Fields(auto& self, auto& wire) { wire(self.actor); }
};

struct Call {
    CallTarget target{};
    std::string method{};
    Bytes argument{};

    static void Fields(auto& self, auto& wire) { wire(self.target, self.method, self.argument); }
};

/// Starts or stops following these users' presence.
struct Follow {
    std::vector<std::string> userIds{};
    bool follow = true;

    static void Fields(auto& self, auto& wire) { wire(self.userIds, self.follow); }
};

}  // namespace to_server

namespace to_client {

struct Welcome {
    std::string userId{};
    /// Chat has none.
    Region region = Region::none;
    std::vector<Region> regions{};

    static void Fields(auto& self, auto& wire) { wire(self.userId, self.region, self.regions); }
};

/// What changed in the lobby's list since the last one.
struct RoomList {
    /// The first after connecting and after leaving a room: it replaces the whole list.
    bool entersLobby = false;
    std::vector<RoomListing> changed{};
    std::vector<uint64_t> removedSerials{};

    static void Fields(auto& self, auto& wire) { wire(self.entersLobby, self.changed, self.removedSerials); }
};

struct Joined {
    Room room{};
    int32_t actor = 0;
    bool created = false;
    /// Counts this connection's joins.
    uint32_t visit = 0;

    static void Fields(auto& self, auto& wire) { wire(self.room, self.actor, self.created, self.visit); }
};

struct JoinRefused {
    RoomError error = RoomError::InvalidRequest;
    bool whileCreating = false;

    static void Fields(auto& self, auto& wire) { wire(self.error, self.whileCreating); }
};

struct RoomLookedUp {
    std::optional<RoomListing> listing{};

    static void Fields(auto& self, auto& wire) { wire(self.listing); }
};

struct FriendsFound {
    std::vector<FriendLocation> friends{};

    static void Fields(auto& self, auto& wire) { wire(self.friends); }
};

struct PlayerJoined {
    RoomPlayer player{};

    static void Fields(auto& self, auto& wire) { wire(self.player); }
};

struct PlayerLeft {
    int32_t actor = 0;
    int32_t masterActor = 0;

    static void Fields(auto& self, auto& wire) { wire(self.actor, self.masterActor); }
};

struct MasterChanged {
    int32_t masterActor = 0;

    static void Fields(auto& self, auto& wire) { wire(self.masterActor); }
};

/// Each SetRoomProperties is answered with one of these or with RoomPropertiesRefused.
struct RoomPropertiesChanged {
    int32_t writer = 0;
    PropertyChanges changes{};

    static void Fields(auto& self, auto& wire) { wire(self.writer, self.changes); }
};

struct RoomPropertiesRefused {};

/// Answers each SettingsChange, also one that was refused. `writer` is 0 when a join changed the expected users.
struct SettingsChanged {
    int32_t writer = 0;
    RoomSettings settings{};

    static void Fields(auto& self, auto& wire) { wire(self.writer, self.settings); }
};

struct PlayerPropertiesChanged {
    int32_t actor = 0;
    PropertyChanges changes{};

    static void Fields(auto& self, auto& wire) { wire(self.actor, self.changes); }
};

struct Called {
    int32_t sender = 0;
    std::string method{};
    Bytes argument{};

    static void Fields(auto& self, auto& wire) { wire(self.sender, self.method, self.argument); }
};

}  // namespace to_client

using ClientMessage =
    std::variant<to_server::Hello, MatchPacket, to_server::JoinRoom, to_server::LeaveRoom, to_server::LookUpRoom,
                 to_server::FindFriends, to_server::SetRoomProperties, SettingsChange, to_server::SetPlayerProperties,
                 to_server::SetMaster, to_server::Call, to_server::Follow, PrivateMessage>;

using ServerMessage =
    std::variant<to_client::Welcome, MatchPacket, to_client::RoomList, to_client::Joined, to_client::JoinRefused,
                 to_client::RoomLookedUp, to_client::FriendsFound, to_client::PlayerJoined, to_client::PlayerLeft,
                 to_client::MasterChanged, to_client::RoomPropertiesChanged, to_client::RoomPropertiesRefused,
                 to_client::SettingsChanged, to_client::PlayerPropertiesChanged, to_client::Called, Presence,
                 PrivateMessage>;

Bytes EncodeClientMessage(const ClientMessage& message);
Bytes EncodeServerMessage(const ServerMessage& message);

/// Both throw FormatError.
ClientMessage DecodeClientMessage(ByteView bytes);
ServerMessage DecodeServerMessage(ByteView bytes);

/// Whether this is the Hello of another protocol version, whose other fields may not be readable.
bool IsHelloOfAnotherProtocol(ByteView bytes);

}  // namespace fizzwick::services
