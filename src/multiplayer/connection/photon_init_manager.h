#pragma once

#include "framework/core/singleton.h"
#include "services/protocol/realtime/rooms.h"

namespace fizzwick {

/// Connects rooms and chat once the player is signed in, again under each new name, and moves between regions.
class PhotonInitManager : public SceneSingleton<PhotonInitManager> {
public:
    void ConnectToPhotonServices();

    /// Behind the waiting screen; `none` is the best region. It runs here, so it ends in order even if the caller is
    /// switched off: in the new lobby, or with the network error box. To wait: `co_await ChangeRegion(r).Finished()`.
    RoutineHandle ChangeRegion(services::Region region);

private:
    void OnEnable() override;
    void OnIdentityChanged();
    Routine Reconnect();
    Routine MoveTo(services::Region region, RoutineHandle earlierMove);
    Routine DisconnectQuietly();

    RoutineHandle reconnect_;
    RoutineHandle regionChange_;
};

}  // namespace fizzwick
