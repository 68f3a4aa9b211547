#pragma once

// Rooms and their players, as both the game and the server see them. `Fields` lists what travels (see wire.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/protocol/realtime/properties.h"

namespace fizzwick::services {

/// Players meet only within one region. The members are spelt as they are shown and stored: use EnumName and ParseEnum.
enum class Region : uint8_t { eu, us, asia, jp, none, au, usw, sa, cae, kr, in, ru, rue, hk };

enum class RoomError : int16_t {
    /// A name, a table or a list is over its limit.
    InvalidRequest = -2,
    /// The player, or its address, has made as many of the rooms still open as one may.
    TooManyOwnRooms = -3,
    RoomNotFound = 32758,
    TooManyRooms = 32762,
    RoomClosed = 32764,
    RoomFull = 32765,
};

std::string_view Describe(RoomError error);

constexpr int kMaxRoomPlayers = 64;
/// Generous, as every rematch lengthens the name.
constexpr size_t kMaxRoomNameSize = 1024;
/// Of a user id, a nickname, a version, or the name of a call or a chat message.
constexpr size_t kMaxNameSize = 128;
constexpr size_t kMaxCallSize = 50000;
constexpr size_t kMaxFriendsPerSearch = 128;

/// A room without a maximum of its own has 0.
constexpr int32_t CapacityOf(int32_t maxPlayers) {
    return maxPlayers > 0 ? maxPlayers : kMaxRoomPlayers;
}

struct RoomPlayer {
    /// Counts from 1 in the order of arrival, and is kept over a rejoin. 0 outside a room.
    int32_t actor = 0;
    /// Vouched for by the server.
    std::string userId{};
    std::string nickname{};
    Properties properties{};
    /// These two are kept by the client.
    bool isLocal = false;
    bool isMaster = false;

    static void Fields(auto& self, auto& wire) { wire(self.actor, self.userId, self.nickname, self.properties); }
};

/// What the master decides.
struct RoomSettings {
    int32_t maxPlayers = 0;
    /// A closed room admits only those who left it while it was closed or playing.
    bool open = true;
    /// A hidden room is not in the lobby's list. It is found and joined by name, by those whom it admits (RoomOptions).
    bool visible = true;
    /// The properties that the room's listing shows.
    std::vector<std::string> listedKeys{};
    /// User ids for whom places are held.
    std::vector<std::string> expectedUsers{};

    bool WithinLimits() const;
    bool operator==(const RoomSettings&) const = default;

    static void Fields(auto& self, auto& wire) {
        wire(self.maxPlayers, self.open, self.visible, self.listedKeys, self.expectedUsers);
    }
};

/// A change of some settings. The others stay, whoever else changed them meanwhile.
struct SettingsChange {
    std::optional<int32_t> maxPlayers{};
    std::optional<bool> open{};
    std::optional<bool> visible{};
    std::optional<std::vector<std::string>> listedKeys{};
    std::optional<std::string> noLongerExpected{};

    void ApplyTo(RoomSettings& settings) const;

    static void Fields(auto& self, auto& wire) {
        wire(self.maxPlayers, self.open, self.visible, self.listedKeys, self.noLongerExpected);
    }
};

/// How a room is made, should it not exist yet.
struct RoomOptions {
    int32_t maxPlayers = 0;
    bool visible = true;
    Properties properties{};
    std::vector<std::string> listedKeys{};
    /// Only the master can hand its role on, except to the user with this id, whom anybody in the room can make the
    /// master. For a party's room, where the leader may arrive after its members.
    std::string leader{};
    /// Properties that only the master can write, such as the one that starts the room's match.
    std::vector<std::string> masterKeys{};
    /// A hidden room admits only the friends of its players and those whom it expects, unless its name is a secret
    /// that is handed out elsewhere, as a tournament match's is: then whoever knows the name may come in.
    bool secretName = false;

    static void Fields(auto& self, auto& wire) {
        wire(self.maxPlayers, self.visible, self.properties, self.listedKeys, self.leader, self.masterKeys,
             self.secretName);
    }
};

/// A room seen from outside.
struct RoomListing {
    std::string name{};
    int32_t playerCount = 0;
    int32_t maxPlayers = 0;
    bool open = true;
    bool visible = true;
    /// Only the listed keys.
    Properties properties{};
    /// Rises with each room that is made.
    uint64_t serial = 0;

    static void Fields(auto& self, auto& wire) {
        wire(self.name, self.playerCount, self.maxPlayers, self.open, self.visible, self.properties, self.serial);
    }
};

/// A room seen from inside.
struct Room {
    std::string name{};
    RoomSettings settings{};
    Properties properties{};
    /// By rising actor number, the local player among them.
    std::vector<RoomPlayer> players{};
    int32_t masterActor = 0;

    int PlayerCount() const { return static_cast<int>(players.size()); }
    const RoomPlayer* FindActor(int32_t actor) const;
    const RoomPlayer* FindUser(std::string_view userId) const;
    const RoomPlayer* Master() const { return FindActor(masterActor); }
    /// Everybody but the local player.
    std::vector<RoomPlayer> Others() const;

    static void Fields(auto& self, auto& wire) {
        wire(self.name, self.settings, self.properties, self.players, self.masterActor);
    }
};

/// Where a user is, within the asker's region. Only a friend, or one whom the user's room admits, learns it: to
/// anybody else the user is offline.
struct FriendLocation {
    std::string userId{};
    bool online = false;
    /// Empty outside a room.
    std::string room{};

    bool InRoom() const { return !room.empty(); }

    static void Fields(auto& self, auto& wire) { wire(self.userId, self.online, self.room); }
};

/// Who gets a call.
struct CallTarget {
    static CallTarget Master() { return {kMaster}; }
    static CallTarget Others() { return {kOthers}; }
    static CallTarget Player(const RoomPlayer& player) { return {player.actor}; }

    static constexpr int32_t kMaster = -1;
    static constexpr int32_t kOthers = -2;

    int32_t actor = 0;

    static void Fields(auto& self, auto& wire) { wire(self.actor); }
};

}  // namespace fizzwick::services
