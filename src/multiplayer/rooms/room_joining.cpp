// RoomManager's ways into and out of rooms.

#include "base/crypto.h"
#include "engine/host.h"
#include "engine/scene.h"
#include "framework/config/config.h"
#include "framework/core/events.h"
#include "match/session/frame_setup.h"
#include "match/session/local_runtime_player_manager.h"
#include "multiplayer/rooms/matchmaking.h"
#include "multiplayer/rooms/room_manager.h"
#include "multiplayer/social/party/friend_invite_handler.h"

namespace fizzwick {
namespace {

using namespace services;

/// Without those that are mistaken for one another.
constexpr std::string_view kTagCharacters = "ABCDEFGHKMNPRTXYZ23456789";
constexpr int kPasscodeLength = 4;

// The guard of the methods that need the room list or start from the lobby. `action` completes the
// warning, so it has to read on from "Can't".
bool IsInLobbyTo(std::string_view action) {
    if (Realtime().InLobby()) return true;
    LogWarning("[RoomManager] Can't {}. Reason: {}", action,
               Realtime().IsConnected() ? "Not in Lobby." : "Disconnected from PhotonNetwork.");
    return false;
}

/// Not from Random::Shared(), which was just seeded with the match's seed: owners with the same seed would get one tag.
std::string RandomText(std::string_view characters, int length) {
    std::string text;
    while (std::ssize(text) < length) {
        const size_t byte = RandomBytes(1).front();
        // Bytes at the uneven end of the range are drawn again, since they would favour the first
        // characters. With the 25 tag characters, 256 % 25 is 6, so 250 to 255 are dropped and
        // each character keeps 10 byte values.
        if (byte < 256 - 256 % characters.size()) text += characters[byte % characters.size()];
    }
    return text;
}

// The first fit in the list's order wins. It is returned as a copy, so it stays valid when the
// list changes.
std::optional<RoomListing> FindListedRoom(const std::function<bool(const RoomListing&)>& fits) {
    const std::vector<RoomListing>& rooms = Realtime().RoomList();
    const auto found = std::ranges::find_if(rooms, fits);
    return found == rooms.end() ? std::nullopt : std::optional(*found);
}

bool HasTag(const RoomListing& room, const std::string& tag) {
    // An empty tag finds nothing, not even a room whose own tag is empty.
    return !tag.empty() && room.properties.Get<std::string>(RoomKeys::ROOMTAG_KEY) == tag;
}

int LocalPlayerCount() {
    return static_cast<int>(LocalRuntimePlayerManager::Instance()->Players.size());
}

void LogRoomList() {
    LogInfo("CURRENT ROOMLIST:");
    for (const RoomListing& room : Realtime().RoomList()) {
        LogInfo("{} ({}/{})", room.name, room.playerCount, room.maxPlayers);
    }
}

}  // namespace

void RoomManager::ConnectToOnlineMatch(const UserIds& expectedUsers) {
    const GameplayStatus status = Events::Instance()->GetGameplayStatus();
    if (!IsInLobbyTo(fmt::format("connect to an online match of type \"{}\"", EnumName(status)))) return;
    if (Host::Current().IsEditor()) LogRoomList();

    // Without a chosen mode the default one is searched for. The party's meeting room is passed
    // along so that Accepts can refuse it.
    const MatchSearch search{
        .mode = Config::Instance()->CurrentGameMode().value_or(Config::Instance()->DefaultGameMode),
        .quickplay = status == GameplayStatus::Quickplay,
        .localPlayers = LocalPlayerCount(),
        .expectedUsers = static_cast<int>(expectedUsers.size()),
        .partyRoom = FriendInviteHandler::Instance()->RematchRoomName,
    };
    const auto room = FindListedRoom([&](const RoomListing& listed) { return search.Accepts(listed); });
    // With no fitting room, a fresh GUID serves as the name, so the same call opens a new one.
    JoinOrCreate(room ? room->name : NewGuid(), expectedUsers);
}

void RoomManager::CreateBeginnerMatch(const UserIds& expectedUsers) {
    if (IsInLobbyTo("connect to beginner online match")) CreateClosedRoom(NewGuid(), {}, expectedUsers);
}

void RoomManager::CreateCustomOnlineMatch(bool isPrivate, const std::string& roomName, const UserIds& expectedUsers) {
    if (!IsInLobbyTo("connect to CUSTOM online match")) return;
    const std::string tag = RandomText(kTagCharacters, Config::Instance()->RoomTagCharacterCount);
    LogInfo("[RoomManager] Custom Room Tag: {}", tag);
    Properties properties{{ROOMTAG_KEY, tag}, {CUSTOMREMATCHROOM_KEY, NewGuid()}};
    // Drawn as text and not as a number, so a code such as "0407" keeps its leading zero.
    if (isPrivate) properties.Set(PASSCODE_KEY, RandomText("0123456789", kPasscodeLength));
    CreateClosedRoom(roomName.empty() ? NewGuid() : roomName, std::move(properties), expectedUsers);
}

void RoomManager::CreateClosedRoom(const std::string& name, Properties properties, const UserIds& expectedUsers) {
    const Config& config = *Config::Instance();
    // This key is what keeps strangers out: MatchSearch::Accepts refuses any room that has it,
    // with or without a passcode.
    properties.Set(CUSTOM_KEY, true);
    // Each ability is stored under its asset's Guid. OnStart adds the same Guids to the listed
    // keys, so the two loops must agree.
    for (const AbilityConfig& ability : config.Abilities) properties.Set(ability.Asset->Guid, ability.Enabled);
    RoomOptions options{.maxPlayers = config.CurrentPlayerCount,
                        .properties = std::move(properties),
                        .listedKeys = visibleRoomProperties_,
                        .masterKeys = MastersOnly()};
    Realtime().JoinOrCreateRoom(name, std::move(options), expectedUsers);
}

// True means that a listed room had the tag and was passed to JoinRoom, not that the player is in
// it. Success or failure is reported later, through OnJoinedRoom or OnJoinRoomFailed.
bool RoomManager::JoinCustomOnlineMatch(const std::string& tag) {
    if (!IsInLobbyTo("join a custom room")) return false;
    const auto room = FindListedRoom([&](const RoomListing& listed) { return HasTag(listed, tag); });
    if (room) {
        JoinRoom(room->name);
    } else {
        LogWarning("[RoomManager] Can't join a custom room. Reason: Room not found.");
    }
    return room.has_value();
}

// Asks only for a connection and not for the lobby, unlike the methods that look through the room
// list.
void RoomManager::JoinRoom(const std::string& name) {
    if (Realtime().IsConnected()) {
        Realtime().JoinRoom(name);
    } else {
        LogWarning("[RoomManager] Can't join room \"{}\". Reason: Disconnected from Photon.", name);
    }
}

void RoomManager::JoinOrCreate(const std::string& name, const UserIds& expectedUsers) {
    JoinOrCreate(name, {}, true, 0, expectedUsers);
}

void RoomManager::JoinOrCreate(const std::string& name, const Properties& properties, bool isVisible,
                               uint8_t spectatorCount, const UserIds& expectedUsers) {
    const std::optional<int32_t> slots = properties.Get<int32_t>(MAXSLOTS_KEY);
    // MAXSLOTS counts the players only: 8 of them with 2 spectators ask for 10 places, which are
    // then capped at kMaxRoomPlayers. Without MAXSLOTS the Config's player count is used and
    // spectatorCount has no effect.
    const int places = slots ? spectatorCount + static_cast<uint8_t>(*slots) : Config::Instance()->CurrentPlayerCount;
    // A hidden room made here is reached by a name that is handed out elsewhere: a tournament match's secret.
    RoomOptions options{.maxPlayers = std::min(places, kMaxRoomPlayers),
                        .visible = isVisible,
                        .properties = properties,
                        .masterKeys = MastersOnly(),
                        .secretName = !isVisible};
    Realtime().JoinOrCreateRoom(name, std::move(options), expectedUsers);
}

void RoomManager::LeaveRoom() {
    Realtime().LeaveRoom();
}

void RoomManager::RememberRoomForRematch() {
    const Room* room = Realtime().CurrentRoom();
    // The suffix lets all players of a room reach the same new name without exchanging it: "abc"
    // becomes "abc[*R*]", and a further rematch "abc[*R*][*R*]". An empty name stands for no room,
    // and SetupRematchRoom stops on it.
    rematchRoomName_ = room ? fmt::format("{}[*R*]", room->name) : "";
    rematchRoomProps_ = room ? room->properties : services::Properties();
}

void RoomManager::SetupRematchRoom() {
    if (rematchRoomName_.empty()) return LogWarning("[RoomManager] Cannot start rematch. Reason: old room is null.");
    // Only notes the wish. The join itself is left to StartRematch, which RematchManager calls on
    // the next arrival in the lobby, or at once if the player is there already.
    rematchWanted_ = true;
    if (Realtime().InRoom()) {
        LeaveRoom();
    } else if (Realtime().State() == RealtimeState::Joining) {
        // A party meets again as soon as its match is over; whoever wants the rematch goes on from there.
        cancelJoiningRoom = true;
    }
}

bool RoomManager::StartRematch() {
    // Taking the flag back makes this a one-time step: later arrivals in the lobby also end up
    // here and must not start another rematch.
    if (!std::exchange(rematchWanted_, false)) return false;
    LogInfo("[RoomManager] Trying to join a rematch room");
    // The old room's properties go along, so whoever arrives first creates a room with the same
    // setup, MAXSLOTS included. Name and properties are emptied by this, so another rematch needs
    // RememberRoomForRematch again.
    JoinOrCreate(std::exchange(rematchRoomName_, {}), std::exchange(rematchRoomProps_, {}), true, 0);
    return true;
}

// Outside the lobby it returns without an event. While rejoining_ is set, OnJoinRoomFailed treats
// a failure as the end of the old match and not as an ordinary failed join.
void RoomManager::ReconnectToExistingMatch() {
    if (!Realtime().InLobby()) return;
    const std::string lastRoom = FrameSetup::LastRoom();
    if (lastRoom.empty()) return FailRejoin("No last room found.");
    FrameSetup::Instance()->ResetLoadGameSetup();
    // By name, since a room is hidden from the list before its match starts.
    rejoining_ = Realtime().JoinRoom(lastRoom);
}

void RoomManager::FailRejoin(std::string_view reason) {
    LogInfo("[RoomManager] {}", reason);
    // Sent before the keys are cleared, so a listener that reads them during the event still finds
    // the last match.
    Events::Instance()->FireOnReconnectToPreviousMatchFailed();
    ClearLastMatchData();
}

void RoomManager::ClearLastMatchData() {
    FrameSetup::ClearLastMatchKeys();
}

// False can also mean that the list could not be consulted, as is the case outside the lobby.
bool RoomManager::RoomExists(const std::string& roomName) const {
    return IsInLobbyTo("check room state") && GetRoomInfoByName(roomName);
}

std::optional<RoomListing> RoomManager::GetRoomInfoByName(const std::string& roomName) const {
    if (!IsInLobbyTo("join a custom room")) return std::nullopt;
    return FindListedRoom([&](const RoomListing& room) { return room.name == roomName; });
}

// Stricter than JoinCustomOnlineMatch, which looks at the tag alone: the room must also be custom,
// not closed, and have a slot for everybody at this device.
bool RoomManager::IsCustomRoomAvailable(const std::string& tag) const {
    return IsInLobbyTo("join a custom room") && FindListedRoom([&](const RoomListing& room) {
               return HasTag(room, tag) && room.properties.Contains(CUSTOM_KEY) &&
                      !room.properties.Contains(ROOMCLOSED_KEY) && GetSlotsLeft(room) >= LocalPlayerCount();
           });
}

}  // namespace fizzwick
