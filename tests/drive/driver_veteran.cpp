// A long-time player's account, for journeys that need more than a new one has.

#include "backend/play_fab_manager.h"
#include "drive/driver.h"
#include "drive/veteran.h"
#include "frontend/menu/main_view.h"
#include "server/embedded_server.h"

namespace fizzwick {

void Driver::BecomeVeteran() {
    if (PlayFabManager::Instance()->Progress.CurrentLevel >= kVeteranLevel) return;
    server::EmbeddedServer* own = GetApp().Find<server::EmbeddedServer>();
    if (!own || !own->server) throw Error("only the game's own server, while it runs, can make a long-time player");
    // Past the robot of a new account, whose choice is made on the server too, and the offer of the tutorial.
    if (IsShown("Customizing")) {
        Click("Apply");
        Gone("Customizing");
    }
    const PlayFabManager& backend = *PlayFabManager::Instance();
    GetHost().GetPreferences().SetInt(std::string(MainView::TUTORIAL_KEY) + backend.Profile.PlayfabID, 1);
    MakeVeteran(own->server->backend, backend.Profile.PlayfabID, backend.Profile.SessionTicket);
    // The game reads the account when it signs in, as on the day that the player comes back.
    Stop();
    SignIn();
    Wait("Main");
    Gone("WaitingForResponse");
}

}  // namespace fizzwick
