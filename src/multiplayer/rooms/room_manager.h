#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/net/realtime.h"
#include "framework/records/room_keys.h"
#include "lockstep/snapshot.h"
#include "match/session/player_property.h"

namespace fizzwick {

namespace Simulation {
enum class CustomArenaType : int32_t;
struct RuntimeConfig;
}  // namespace Simulation

/// Connects to the realtime service, finds and makes rooms, keeps their shared state and starts their matches. It turns
/// the client's reports into the bus's notifications. What cannot be done just now is logged, never thrown.
class RoomManager : public SceneSingleton<RoomManager>, public RoomKeys {
public:
    using UserIds = std::vector<std::string>;

    // The connection, in room_manager.cpp.

    /// Nothing in offline mode.
    void ConnectToPhoton(const std::string& userID);
    static services::NetworkProtocol GetNetworkProtocol();

    // Into and out of rooms, in room_joining.cpp. Places are held for the expected users.

    /// Matchmaking: the first listed room that fits, or else a new one.
    void ConnectToOnlineMatch(const UserIds& expectedUsers = {});
    /// A room that no stranger is sent to.
    void CreateBeginnerMatch(const UserIds& expectedUsers = {});
    /// Without a name it gets a random one.
    void CreateCustomOnlineMatch(bool isPrivate, const std::string& roomName = {}, const UserIds& expectedUsers = {});
    /// False when no listed room has the tag.
    bool JoinCustomOnlineMatch(const std::string& tag);
    void JoinRoom(const std::string& name);
    void JoinOrCreate(const std::string& name, const UserIds& expectedUsers = {});
    /// A new room has the properties' MAXSLOTS and the spectators' places.
    void JoinOrCreate(const std::string& name, const services::Properties& properties, bool isVisible,
                      uint8_t spectatorCount, const UserIds& expectedUsers = {});
    void LeaveRoom();

    /// When a match ends: its room will have been left by the time that the player asks for a rematch.
    void RememberRoomForRematch();
    /// Leaves that room, for one whose name all of its players derive alike.
    void SetupRematchRoom();
    /// Goes there, from the lobby. False when no rematch was set up.
    bool StartRematch();
    bool IsRematchPending() const { return rematchWanted_; }

    /// From the lobby. It ends in OnJoinedPhotonRoom or OnReconnectToPreviousMatchFailed.
    void ReconnectToExistingMatch();
    void FailRejoin(std::string_view reason);
    void ClearLastMatchData();

    // The lobby's room list, also in room_joining.cpp.

    bool RoomExists(const std::string& roomName) const;
    std::optional<services::RoomListing> GetRoomInfoByName(const std::string& roomName) const;
    bool IsCustomRoomAvailable(const std::string& tag) const;

    // What the room's players share, in room_state.cpp. What is missing or malformed reads as 0, none or empty.

    static int GetSlotsLeft(const services::RoomListing& room);
    static int GetMaxSlots(const services::RoomListing& room);
    static std::optional<Simulation::RuntimeConfig> GetRoomRuntimeConfig(const services::RoomListing& room);
    int GetSlotsLeft() const;
    int GetMaxSlots() const;
    std::optional<Simulation::RuntimeConfig> GetRoomRuntimeConfig() const;
    Simulation::CustomArenaType GetArenaType() const;
    /// -1 without one.
    int GetCurrentRoomTimer() const;

    std::vector<services::RoomPlayer> GetAllPhotonPlayers() const;
    /// Everybody at that player's device, the signed-in one first.
    static std::vector<PlayerProperty> GetPlayerProperties(const services::RoomPlayer& player);
    std::vector<PlayerProperty> GetAllPlayerProperties() const;
    std::optional<PlayerProperty> GetPlayerProperty(const std::string& userID) const;
    bool AllPlayersScenesReady() const;
    bool IsSpectator() const;

    /// Makes the room's match the Config's. False, and nothing changes, while the room has no readable one.
    bool AdoptRoomSetup();

    /// These three do nothing unless this client is the master.
    void UpdateRuntimeConfig();
    void UpdateRoomSlots();
    void UpdateExpectedUsers(const services::RoomPlayer& toRemove);

    /// Keeps matchmaking away. The room itself stays open.
    void CloseRoom();
    void SetStartGameProperty();

    /// Starts the session: afresh, or from a snapshot. False when there is no match to start.
    bool StartMatch(std::optional<lockstep::Snapshot> snapshot = {});

    /// Abandons the join that is under way, by leaving as soon as it succeeds.
    bool cancelJoiningRoom = false;

private:
    void OnEnable() override;
    void OnStart() override;
    void ListenToConnection();
    void ListenToLobby();
    void ListenToRoom();
    void OnCreatedRoom();
    void OnJoinedRoom();
    void OnJoinRoomFailed(services::RoomError error);
    void OnLeftRoom();
    void OnMasterChanged(const services::RoomPlayer& master);

    void CreateClosedRoom(const std::string& name, services::Properties properties, const UserIds& expectedUsers);
    int SessionPlayerCount() const;

    /// The user id of a connect that names none.
    std::string playerName_;
    std::vector<std::string> visibleRoomProperties_;
    std::string rematchRoomName_;
    services::Properties rematchRoomProps_;
    bool rematchWanted_ = false;
    bool rejoining_ = false;
};

}  // namespace fizzwick
