/*
 * Keeps rooms and chat connected under the player's present identity, and moves the client between
 * regions. Both ways first disconnect through DisconnectQuietly(), which keeps the network error
 * handling from taking it for a failure. They run as routines of this component, and their handles
 * tell what is still under way.
 */
#include "multiplayer/connection/photon_init_manager.h"

#include "backend/play_fab_manager.h"
#include "engine/scene.h"
#include "framework/config/config.h"
#include "multiplayer/connection/network_error_manager.h"
#include "multiplayer/rooms/room_manager.h"
#include "multiplayer/social/chat/photon_chat_manager.h"

namespace fizzwick {

using services::RealtimeState;
using services::Region;

void PhotonInitManager::OnEnable() {
    Listen(PlayFabManager::Instance()->OnPlayerInitialized, &PhotonInitManager::OnIdentityChanged);
    Listen(PlayFabManager::Instance()->OnDisplayNameUpdated, &PhotonInitManager::OnIdentityChanged);
}

void PhotonInitManager::OnIdentityChanged() {
    // One reconnect at a time. The profile is read only when it connects, so a name that changes
    // during the disconnect is still picked up.
    if (!reconnect_.IsRunning()) reconnect_ = StartRoutine(Reconnect());
}

Routine PhotonInitManager::Reconnect() {
    if (Realtime().State() != RealtimeState::Disconnected) {
        LogInfo("Reconnect Photon");
        co_await DisconnectQuietly();
    }
    ConnectToPhotonServices();
}

void PhotonInitManager::ConnectToPhotonServices() {
    const PlayerProfile& profile = PlayFabManager::Instance()->Profile;
    // Before sign-in there is no ID to connect with, so neither rooms nor chat are tried.
    if (profile.PlayfabID.empty()) return;
    RoomManager::Instance()->ConnectToPhoton(profile.PlayfabID);
    PhotonChatManager::Instance()->ConnectToPhotonChat(
        profile.PlayfabID,
        {.displayName = profile.DisplayName(), .deviceUniqueIdentifier = PlayFabManager::PublicDeviceIdentifier()});
}

RoutineHandle PhotonInitManager::ChangeRegion(Region region) {
    // MoveTo() is given the handle of the change before it, so changes queue up: with one running,
    // a second waits for the first and a third for the second.
    return regionChange_ = StartRoutine(MoveTo(region, regionChange_));
}

Routine PhotonInitManager::MoveTo(Region region, RoutineHandle earlierMove) {
    // Paired with PlayFabResponseReceived() at the end, which every path must reach. It comes
    // before the wait, so a queued change counts as pending too.
    PlayFabManager::Instance()->PlayFabRequestSent();
    co_await earlierMove.Finished();
    LogInfo("try change region to {}", EnumName(region));
    co_await DisconnectQuietly();
    if (region == Region::none) {
        ConnectToPhotonServices();
    } else {
        Realtime().ConnectToRegion(region, Config::GetConnectionVersion());
    }
    // A failed connect ends the change too, rather than leave the waiting layer up for good: the error handling, on
    // again, tells the player.
    co_await Until([] { return Realtime().State() != RealtimeState::Connecting; });
    if (Realtime().IsConnected()) LogInfo("connected to new region {}", EnumName(region));
    co_await NextFrame();
    PlayFabManager::Instance()->PlayFabResponseReceived();
}

/// Only for this disconnect: should the connect after it fail, the player is told.
Routine PhotonInitManager::DisconnectQuietly() {
    NetworkErrorManager::Instance()->Enable = false;
    Realtime().Disconnect();
    // The disconnect completes later, and the error flow reads Enable when it hears of it, so the
    // switch stays off until then.
    co_await Until([] { return Realtime().State() == RealtimeState::Disconnected; });
    NetworkErrorManager::Instance()->Enable = true;
}

}  // namespace fizzwick
