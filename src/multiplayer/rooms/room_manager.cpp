// RoomManager's connection, and what it makes of the realtime client's reports.

#include "multiplayer/rooms/room_manager.h"

#include "backend/play_fab_manager.h"
#include "base/crypto.h"
#include "engine/host.h"
#include "engine/scene.h"
#include "framework/config/config.h"
#include "framework/core/events.h"
#include "match/session/frame_setup.h"

namespace fizzwick {
namespace {

using namespace services;

constexpr std::string_view kBestRegionPreference = "BestRegion";

// Any other platform gets an empty key.
std::string_view ProtocolKeyOf(Platform platform) {
    switch (platform) {
        case Platform::Windows: return "windows";
        case Platform::Mac: return "macos";
        case Platform::IPhonePlayer: return "ios";
        case Platform::Android: return "android";
        default: return {};
    }
}

Region StoredBestRegion() {
    // Stored by the enum's name. A missing or unknown name reads as none, so renaming a Region
    // loses the stored choice.
    return ParseEnum<Region>(Preferences::Current().GetText(kBestRegionPreference)).value_or(Region::none);
}

void StoreBestRegion(Region region) {
    Preferences::Current().SetText(kBestRegionPreference, EnumName(region));
}

}  // namespace

void RoomManager::OnEnable() {
    Listen(App::Current().On(Phase::Network), [] { Realtime().Service(); });
    // The client starts from the region stored last time and hands a new one to StoreBestRegion.
    Realtime().KeepBestRegion(StoredBestRegion(), {this, &StoreBestRegion});
    ListenToConnection();
    ListenToLobby();
    ListenToRoom();
}

void RoomManager::OnStart() {
    // Reusing the last match's id lets a connect without a user id come back as the same player.
    // Only when there is none is a new one made.
    playerName_ = FrameSetup::LastPlayerID();
    if (playerName_.empty()) playerName_ = NewGuid();
    // CreateClosedRoom passes these on as the keys shown in the room list. Searches read the tag,
    // passcode, custom and closed keys from listings, so a key dropped here would be missing from
    // a custom room's listing.
    visibleRoomProperties_ = {
        ROOMTAG_KEY,
        CUSTOM_KEY,
        PASSCODE_KEY,
        MAXSLOTS_KEY,
        SLOTSLEFT_KEY,
        LOCALPLAYERS_KEY,
        ROOMTIMER_KEY,
        RUNTIMECONFIG_KEY,
        ROOMNAME_KEY,
        STARTGAME_KEY,
        GAMERUNNING_KEY,
        ROOMCLOSED_KEY,
        ROOMMASTER_KEY,
        TOURNAMENTID_KEY,
        TOURNAMENTMATCHID_KEY,
        TOURNAMENSESSIONID_KEY,
        SPECTATOR_KEY,
        CUSTOMREMATCHROOM_KEY,
        USINGFRIENDFEATURE_KEY,
        ALLPLAYERSARRIVED_KEY,
        ARENATYPE_KEY,
    };
    // Must match the keys that CreateClosedRoom sets for the abilities.
    for (const AbilityConfig& ability : Config::Instance()->Abilities) {
        visibleRoomProperties_.push_back(ability.Asset->Guid);
    }
}

void RoomManager::ConnectToPhoton(const std::string& userID) {
    if (PlayFabManager::Instance()->IsOfflineMode) return;
    Realtime().Connect({
        .userId = userID.empty() ? playerName_ : userID,
        .nickname = PlayFabManager::Instance()->Profile.DisplayName(),
        .gameVersion = Config::Instance()->DevOnlyNetwork ? "DebugVersion" : Config::GetConnectionVersion(),
        .protocol = GetNetworkProtocol(),
    });
}

NetworkProtocol RoomManager::GetNetworkProtocol() {
    const auto& settings = PlayFabManager::Instance()->Data.NetworkProtocolSettings;
    const auto found = settings.find(ProtocolKeyOf(Host::Current().GetPlatform()));
    // Only the exact text "tcp" selects Tcp. A platform without an entry, or any other spelling
    // such as "TCP", gets Udp.
    return found != settings.end() && found->second == "tcp" ? NetworkProtocol::Tcp : NetworkProtocol::Udp;
}

// A connect that never succeeded and a connection that broke later go out as different events, so
// listeners can tell them apart.
void RoomManager::ListenToConnection() {
    RealtimeClient& client = Realtime();
    Listen(client.OnConnectedToRegion, [](Region region) {
        LogInfo("[PHOTON] Connected To Master.");
        Events::Instance()->FireOnConnectedToPhotonRegion(region);
    });
    Listen(client.OnConnected,
           [] { LogInfo("[PHOTON] Connected to Photon. UserID: {}", Realtime().LocalPlayer().userId); });
    Listen(client.OnConnectFailed, [](DisconnectReason cause) {
        LogWarning("[PHOTON] Failed to connect to Photon. Reason: {}.", EnumName(cause));
        Events::Instance()->FireOnConnectToPhotonFailed(cause);
    });
    Listen(client.OnConnectionLost, [](DisconnectReason cause) {
        LogWarning("[PHOTON] Connection Failed.{}", EnumName(cause));
        Events::Instance()->FireOnEstablishedPhotonConnectionFailed(cause);
    });
    Listen(client.OnDisconnected, [this] {
        // Reset ahead of the offline check, so it happens in either mode. A flag left over would
        // make the next failed join look like a failed rejoin and clear the last match's keys.
        rejoining_ = false;
        if (PlayFabManager::Instance()->IsOfflineMode) return;
        LogInfo("[PHOTON] Disconnected From Photon.");
        Events::Instance()->FireOnPhotonDisconnected();
    });
}

void RoomManager::ListenToLobby() {
    RealtimeClient& client = Realtime();
    Listen(client.OnJoinedLobby, [this] {
        Events::Instance()->FireOnJoinedPhotonLobby();
        // A cancel meant for an earlier join must not hit the next one, such as the rematch that
        // RematchManager starts from the event above.
        cancelJoiningRoom = false;
    });
    Listen(client.OnRoomListUpdated, [] { Events::Instance()->FireOnPhotonRoomListUpdated(); });
    Listen(client.OnFriendsFound, [] {
        Events::Instance()->FireOnPhotonFriendListUpdated();
        LogInfo("[PHOTON] Friend List Updated.");
    });
    Listen(client.OnCreateRoomFailed, [] {
        LogWarning("[PHOTON] Create Room Failed.");
        Events::Instance()->FireOnCreateRoomFailed();
    });
    Listen(client.OnRoomNotFound, [] { Events::Instance()->FireOnGameDoesNotExist(); });
    Listen(client.OnJoinRoomFailed, &RoomManager::OnJoinRoomFailed);
}

void RoomManager::ListenToRoom() {
    RealtimeClient& client = Realtime();
    Listen(client.OnCreatedRoom, &RoomManager::OnCreatedRoom);
    Listen(client.OnJoinedRoom, &RoomManager::OnJoinedRoom);
    Listen(client.OnLeftRoom, &RoomManager::OnLeftRoom);
    Listen(client.OnMasterChanged, &RoomManager::OnMasterChanged);
    Listen(client.OnPlayerJoined, [this](const RoomPlayer& player) {
        LogInfo("[PHOTON] Player Connected: {}.", player.nickname);
        // The newcomer has arrived and needs no held place any more, so the expected users are
        // updated before the slots.
        UpdateExpectedUsers(player);
        UpdateRoomSlots();
        Events::Instance()->FireOnPhotonPlayerConnectionStatusChanged(player, true);
    });
    Listen(client.OnPlayerLeft, [this](const RoomPlayer& player) {
        LogInfo("[PHOTON] Player Disconnected: {}.", player.nickname);
        UpdateRoomSlots();
        Events::Instance()->FireOnPhotonPlayerConnectionStatusChanged(player, false);
    });
    Listen(client.OnRoomPropertiesChanged,
           [](const PropertyChanges& changes) { Events::Instance()->FireOnCustomRoomPropertiesChanged(changes); });
    Listen(client.OnPlayerPropertiesChanged, [this](const RoomPlayer& player, const PropertyChanges& changes) {
        // A report that comes in outside a room is dropped: no slots are updated and no listener
        // hears of it.
        if (!Realtime().InRoom()) return;
        UpdateRoomSlots();
        Events::Instance()->FireOnPlayerPropertiesChanged(player, changes);
    });
}

// Gives the new room its shared setup: first the match from the Config, then the master's
// nickname.
void RoomManager::OnCreatedRoom() {
    Events::Instance()->FireOnPhotonRoomCreated();
    UpdateRuntimeConfig();
    if (Realtime().IsMaster()) Realtime().SetRoomProperties({{ROOMMASTER_KEY, Realtime().LocalPlayer().nickname}});
}

void RoomManager::OnJoinedRoom() {
    rejoining_ = false;
    // The join could not be stopped midway, so it is undone here. Listeners get no
    // OnJoinedPhotonRoom for it, and taking the flag back lets the next join stand.
    if (std::exchange(cancelJoiningRoom, false)) {
        LogInfo("Joining room canceled, leaving room");
        return LeaveRoom();
    }
    // Ahead of the event, so the slots are brought up to date before listeners react to the join.
    UpdateRoomSlots();
    Events::Instance()->FireOnJoinedPhotonRoom();
}

void RoomManager::OnJoinRoomFailed(RoomError error) {
    LogInfo("[PHOTON] Join Room Failed.");
    // There is no room to leave after a failure. Left set, the flag would throw the player out of
    // the next room joined.
    cancelJoiningRoom = false;
    // A failed rejoin is reported by FailRejoin alone, so listeners of OnJoinRoomFailed don't hear
    // of it.
    if (std::exchange(rejoining_, false)) return FailRejoin("Last match doesn't exist, deleting keys.");
    Events::Instance()->FireOnJoinRoomFailed(error);
}

void RoomManager::OnLeftRoom() {
    Events::Instance()->FireOnRoomLeft();
    // Both describe the player in the room just left. Kept, they would go along into the next one,
    // where its scene and data may not be ready yet.
    Realtime().ForgetPlayerProperty(SCENEREADY_KEY);
    Realtime().ForgetPlayerProperty(PLAYERDATASET_KEY);
}

// The room's setup is adopted before the event goes out, so listeners already find the room's
// match in the Config if this client has become the master.
void RoomManager::OnMasterChanged(const RoomPlayer& master) {
    LogInfo("[PHOTON] Switched MasterClient.");
    // Or its next slot update would publish whatever its own menu had set up.
    if (master.isLocal) AdoptRoomSetup();
    Events::Instance()->FireOnSwitchedMasterClient(master);
}

}  // namespace fizzwick
