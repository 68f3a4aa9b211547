/*
 * Ends a match for the player and picks the screen that comes next. The functions differ by where
 * the player leaves from; those that leave a running session go through LeaveSession, and the two
 * routines also wait until the room is gone before they switch screens. The choice rests on the
 * gameplay status, offline mode and the caller's flags, and the order of the checks decides when
 * several apply.
 */
#include "match/session/return_routing.h"

#include "backend/play_fab_manager.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/net/realtime.h"
#include "match/session/session_runner.h"

namespace fizzwick::ReturnRouting {
namespace {

// Being out of the room is not enough, as the connection may still be in its Leaving state.
bool IsOutOfRoom() {
    return !Realtime().InRoom() && Realtime().State() != services::RealtimeState::Leaving;
}

bool IsOffline() {
    return PlayFabManager::Instance()->IsOfflineMode;
}

bool StatusIs(GameplayStatus status) {
    return Events::Instance()->GetGameplayStatus() == status;
}

// A backdrop takes the delay of the latest layer switch, so the order of the two matters.

void ShowBackdrop(GameEnvironment environment) {
    UIManager::Instance()->Switch(environment);
}

void ShowMenu(Layer layer, float delay = kDefaultDelay) {
    ShowLayer(layer, delay);
    ShowBackdrop(GameEnvironment::PlayerMenu);
}

void ShowLevelProgress(float delay) {
    ShowLayer(Layer::LevelProgress, delay);
    ShowBackdrop(GameEnvironment::LevelProgess);
}

// The reverse order of ShowLevelProgress: the backdrop comes before this layer switch, so it does
// not take its delay of 0.
void ShowBackdropThenLevelProgress() {
    ShowBackdrop(GameEnvironment::LevelProgess);
    ShowLayer(Layer::LevelProgress, 0);
}

// A local game has no lobby to go back to, so the default mode is restored and the main menu
// shown. Without a runtime config the lobby is chosen.
void ReturnFromCustomMatch() {
    const Ref<Config> config = Config::Instance();
    if (!config->CurrentRuntimeConfig || !config->CurrentRuntimeConfig->IsLocalGame) return ShowMenu(Layer::Lobby);
    config->SetDefaultGameMode(false);
    ShowMenu(Layer::Main);
}

}  // namespace

void LeaveSession() {
    // ShutdownAll runs in any case; the room is left if it returns true and the client is in one.
    if (SessionRunner::ShutdownAll() && Realtime().InRoom()) Realtime().LeaveRoom();
}

void LeaveFromHud(bool isSpectator, bool isTournamentMatch) {
    // Read before LeaveSession, which shuts down the session that the answer depends on.
    const bool isReplay = IsReplayRunning();
    Events::Instance()->FireOnEarlyLeave();
    LeaveSession();

    if (isReplay) {
        ShowMenu(Layer::TournamentHub);
    } else if (StatusIs(GameplayStatus::Custom)) {
        // Custom is tested before offline and spectator, so a spectator of an online custom match
        // returns to the lobby, not to the main menu.
        ReturnFromCustomMatch();
    } else if (IsOffline() || isSpectator) {
        ShowMenu(Layer::Main);
    } else if (isTournamentMatch) {
        ShowBackdrop(GameEnvironment::PlayerMenu);
        ShowLayer(Layer::TournamentHub);
    } else {
        ShowLevelProgress(0);
    }
}

Routine LeaveFromPause(bool playerIsDead) {
    Events& events = *Events::Instance();
    events.FireOnEarlyLeave();
    co_await EndOfFrame();
    events.FireOnUnpauseGame();
    LeaveSession();
    co_await Until(IsOutOfRoom);

    // Level progress is shown just to a dead player in an online match that is neither custom nor
    // ranked. Someone who leaves alive, or dies in a ranked match, gets the main menu.
    const bool skipsRewards = StatusIs(GameplayStatus::Custom) || StatusIs(GameplayStatus::Ranked);
    if (skipsRewards) events.FireOnPlayerLeftMatch();
    if (StatusIs(GameplayStatus::Custom)) Config::Instance()->SetDefaultGameMode(false);

    // Offline there are no rewards to fetch, and the main menu needs its own backdrop, not the arena's.
    if (playerIsDead && !skipsRewards && !IsOffline()) {
        ShowBackdropThenLevelProgress();
    } else {
        ShowMenu(Layer::Main, 0);
    }
    events.FireOnChangedInputEnabled(true);
    HideLayer(Layer::TouchControls);
}

Routine LeaveFromDeathScreen() {
    Events::Instance()->FireOnEarlyLeave();
    LeaveSession();
    co_await Until(IsOutOfRoom);

    // Offline is tested first here, so an offline custom match ends in the main menu without a
    // change of the default mode.
    if (IsOffline()) {
        ShowMenu(Layer::Main);
    } else if (StatusIs(GameplayStatus::Custom)) {
        ReturnFromCustomMatch();
    } else {
        ShowBackdropThenLevelProgress();
    }
}

// Chooses screens and nothing more: the session and the room are not touched here. A spectator of
// a tournament match gets the hub, because that test comes first.
void LeaveFromMatchOver(bool isTournamentMatch, bool isReplayOrSpectator) {
    if (isTournamentMatch || StatusIs(GameplayStatus::Tournament)) {
        ShowMenu(Layer::TournamentHub);
    } else if (StatusIs(GameplayStatus::Custom)) {
        ReturnFromCustomMatch();
    } else if (isReplayOrSpectator) {
        ShowMenu(Layer::Main);
    } else {
        ShowLevelProgress(kDefaultDelay);
    }
}

}  // namespace fizzwick::ReturnRouting
