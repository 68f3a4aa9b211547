/*
 * Binds two lighting effects, one for the keys in use and one in the colour of the player's robot,
 * and switches between them as rounds start and end. An effect must be bound before it is sent,
 * because the client ignores unknown names. GameSenseEventHandler sends the key lighting at a
 * round's first robot reset, and rebinds and sends the robot's colour when the round finishes or
 * the room is left.
 */
#include "backend/integrations/lighting/game_sense_manager.h"

#include "engine/scene.h"
#include "framework/core/events.h"
#include "framework/records/local_players.h"
#include "framework/session/match_game.h"
#include "simulation/events.h"

namespace fizzwick {
namespace {

constexpr const char* kHighlightEvent = "HIGHLIGHTHOTKEYS";
constexpr const char* kBotColorEvent = "SETALLKEYSTOBOTCOLOR";
constexpr LightColor kWhite{255, 255, 255};
// The top of an effect's default range of 0 to 100.
constexpr int kFull = 100;

}  // namespace

void GameSenseManager::Describe(Fields& fields) {
    fields.Required("gameName", gameName_);
    fields.Required("gameDisplayName", gameDisplayName_);
    fields.Optional("iconColor", iconColor_);
    fields.Action("Setup", &GameSenseManager::Setup);
    fields.Action("InitialGameSenseBindings", &GameSenseManager::InitialGameSenseBindings);
    fields.Action("SetAllKeysToBotColor", &GameSenseManager::SetAllKeysToBotColor);
}

void GameSenseManager::Setup() const {
    AppState<GameSenseClient>().RegisterGame({CheckedLightingName(gameName_), gameDisplayName_, iconColor_});
}

void GameSenseManager::InitialGameSenseBindings() {
    BindAndSetHighlightKeys();
    BindAndSetAllKeysToBotColor();
}

void GameSenseManager::BindAndSetHighlightKeys() {
    // The effect is built anew, so it takes up the key bindings of this moment.
    AppState<GameSenseClient>().BindEvent(HighlightHotkeysEffect(kHighlightEvent, kWhite));
    SetHighlightKeys();
}

void GameSenseManager::BindAndSetAllKeysToBotColor() {
    // BotColorEffect reads the first player's configuration, so it must not be built without one.
    if (LocalPlayers* players = LocalPlayers::Find(); !players || !players->GetFirstPlayer()) return;
    AppState<GameSenseClient>().BindEvent(BotColorEffect(kBotColorEvent));
    SetAllKeysToBotColor();
}

void GameSenseManager::SetHighlightKeys() {
    AppState<GameSenseClient>().SendEvent(kHighlightEvent, kFull);
}

void GameSenseManager::SetAllKeysToBotColor() {
    AppState<GameSenseClient>().SendEvent(kBotColorEvent, kFull);
}

void GameSenseEventHandler::OnEnable() {
    Listen(SimulationEvent<Simulation::EventVuzoraVadReset>(), &GameSenseEventHandler::MatchStart);
    Listen(SimulationEvent<Simulation::EventRoundFinished>(), &GameSenseEventHandler::MatchEnd);
    Listen(Events::Instance()->OnRoomLeft, &GameSenseEventHandler::MatchEnd);
}

void GameSenseEventHandler::MatchStart() {
    // With four robots reset, the first call sends and the other three find executed_ already
    // true.
    if (!std::exchange(executed_, true)) GameSenseManager::SetHighlightKeys();
}

void GameSenseEventHandler::MatchEnd() {
    // Leaving the room in mid-round comes here too; otherwise the next round's reset would light
    // nothing.
    executed_ = false;
    GameSenseManager::BindAndSetAllKeysToBotColor();
}

}  // namespace fizzwick
