/*
 * Only adds types to the app's component registry: the screens with their door, then the starter,
 * the session callbacks and the buttons. It opens no scene and starts no match.
 */
#include "debug/reconnect/install.h"

#include "debug/reconnect/reconnect_buttons.h"
#include "debug/reconnect/reconnect_callbacks.h"
#include "debug/reconnect/sample_menu.h"
#include "debug/reconnect/snapshot_game_starter.h"
#include "debug/reconnect/ui_room.h"
#include "engine/scene.h"

namespace fizzwick {

void InstallReconnectHarness(App& app) {
    ComponentRegistry& components = app.Components();
    components.Add<UIRoom, UIRoomPlayer, UIConnect, UIConnecting, UILobby, UILobbyRoom, UICreate, UILeaveGame, UIDialog,
                   HarnessDoor>();
    components.Add<SnapshotGameStarter, ReconnectCallbacks, ReconnectButton, SaveGameButton, SnapshotJoinButton,
                   ReconnectTest>();
}

}  // namespace fizzwick
