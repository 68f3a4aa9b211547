/*
 * Adds development builds to a test and opens their network tools by clicking.
 */
#include "debug/network_tools.h"

namespace fizzwick {

OnlineGame& AddDeveloper(OnlineGames& games) {
    return games.AddPlayer(/*developmentBuild=*/true);
}

void OpenNetworkTools(Driver& game) {
    game.Click("NetToggle");
    game.Expect("Network tools");
}

}  // namespace fizzwick
