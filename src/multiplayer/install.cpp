#include "multiplayer/install.h"

#include "engine/scene/scene.h"
#include "multiplayer/connection/network_error_manager.h"
#include "multiplayer/connection/photon_init_manager.h"
#include "multiplayer/rooms/next_match.h"
#include "multiplayer/rooms/room_manager.h"

namespace fizzwick {

void InstallMultiplayer(App& app) {
    app.Components().Add<RoomManager, GameModeManager, RematchManager, PhotonInitManager, NetworkErrorManager>();
}

}  // namespace fizzwick
