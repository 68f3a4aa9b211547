/*
 * Puts the whole game together on an App that the caller has just made. The engine goes in first,
 * the services next, then the parts of the game, and the opening scene is loaded when they are in
 * place.
 */
#include "app/game.h"

#include "backend/install.h"
#include "debug/install.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "framework/install.h"
#include "framework/overlays/install.h"
#include "frontend/install.h"
#include "match/arena/install.h"
#include "match/hud/install.h"
#include "match/input/install.h"
#include "match/session/install.h"
#include "match/tutorial/install.h"
#include "multiplayer/install.h"
#include "progression/abilities/install.h"
#include "progression/customizing/install.h"
#include "progression/loot/install.h"
#include "progression/ranking/install.h"
#include "progression/results/install.h"
#include "progression/robot/install.h"
#include "progression/season/install.h"
#include "progression/shop/install.h"
#include "tournaments/install.h"

namespace fizzwick {

void AssembleGame(App& app, const GameOptions& options) {
    InstallEngine(app);
    // Provides the service clients and the tournament manager, so the parts installed below can
    // already find them in the app.
    InstallServices(app, options.services);
    InstallFramework(app);
    InstallOverlays(app);
    InstallFrontend(app);
    InstallMultiplayer(app);
    InstallTournaments(app);
    InstallArena(app);
    InstallMatchSession(app);
    InstallMatchInput(app);
    InstallTutorials(app);
    InstallHud(app);
    InstallResults(app);
    InstallRanking(app);
    InstallSeason(app);
    InstallShop(app);
    InstallRobots(app);
    InstallCustomizing(app);
    InstallAbilities(app);
    InstallLoot(app);
    InstallBackend(app);
    InstallDebugTools(app);
    // Stays last, since the scene is built from what the calls above have installed. Without a
    // scene in the options the first listed one, index 0, is taken.
    app.Get<Scenes>().LoadNow(options.scene.empty() ? Scenes::NameAt(0) : options.scene);
}

}  // namespace fizzwick
