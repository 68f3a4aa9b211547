#include "debug/network_tools.h"

#include "framework/config/config.h"
#include "frontend/menu/main_view.h"

namespace fizzwick {

OnlineGame& AddDeveloper(OnlineGames& games, Duration roundTrip) {
    OnlineGame& game = games.Add();
    game.Options().host.isDevelopmentBuild = true;
    game.SignIn();
    game.Click("Apply");
    game.Wait("Main");
    game.Gone("Customizing");
    game.GetHost().GetPreferences().SetInt(std::string(MainView::TUTORIAL_KEY) + game.UserId(), 1);
    game.Get<Config>().BeginnerLevel = 0;
    game.Link().SetDelay(roundTrip / 2);
    return game;
}

void OpenNetworkTools(Driver& game) {
    game.Click("NetToggle");
    game.Expect("Network tools");
}

}  // namespace fizzwick
