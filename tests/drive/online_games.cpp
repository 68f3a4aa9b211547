/*
 * Runs several games and their server in one process, in step on one virtual clock. After a frame
 * of one game, KeepUpWith brings the shared clock up to that game's time, updates the server and
 * runs the games that lag behind. A game's time is its own elapsed time added to the server's time
 * at its start, so games started at different moments can be compared.
 */
#include "drive/online_games.h"

#include "backend/play_fab_manager.h"
#include "framework/config/config.h"
#include "frontend/menu/main_view.h"
#include "services/service_clients.h"

namespace fizzwick {

std::string OnlineGame::UserId() {
    return Get<PlayFabManager>().Profile.PlayfabID;
}

services::RealtimeClient& OnlineGame::Realtime() {
    return GetApp().Get<services::ServiceClients>().realtime;
}

services::InProcessDialer& OnlineGame::Link() {
    // The cast is unchecked and holds only while the game's dialer is an InProcessDialer.
    return static_cast<services::InProcessDialer&>(*GetApp().Get<services::ServiceClients>().dialer);
}

// The folder and the clock are declared before the server, which uses both, and the games after
// it, so the games are destroyed first.
OnlineGames::OnlineGames(Duration roundTrip, bool shared)
    : roundTrip_(roundTrip), server_({.dataFolder = folder_.Path(), .seed = 1, .shared = shared}, clock_) {}

OnlineGame& OnlineGames::Add() {
    // A deque leaves references to its elements valid as more are added at the end, which the
    // callbacks below and the caller's reference rely on.
    OnlineGame& game = games_.emplace_back();
    DriverOptions& options = game.Options();
    options.game.services.sharedServer = &server_;
    options.afterFrame = [this, &game] { KeepUpWith(game); };
    options.prepareHost = [this, &game](HeadlessHost& host) {
        game.startedAt_ = clock_.Elapsed();
        host.clock.SetNow(clock_.Now());
    };
    return game;
}

OnlineGame& OnlineGames::AddPlayer(bool developmentBuild) {
    OnlineGame& game = Add();
    game.Options().host.isDevelopmentBuild = developmentBuild;
    game.SignIn();
    game.Click("Apply");
    game.Wait("Main");
    game.Gone("Customizing");
    // This must wait until after the sign-in, since the key ends in the account's ID.
    game.GetHost().GetPreferences().SetInt(std::string(MainView::TUTORIAL_KEY) + game.UserId(), 1);
    game.Get<Config>().BeginnerLevel = 0;
    // The delay is set last, so the steps above run without it. A round trip of 200 ms gives 100
    // ms here.
    game.Link().SetDelay(roundTrip_ / 2);
    return game;
}

void OnlineGames::Skip(Duration time) {
    clock_.SetNow(clock_.Now() + time);
    for (OnlineGame& game : games_) game.GetHost().clock.SetNow(clock_.Now());
}

// Menus and matches have frames of different lengths, so each game takes as many as it needs.
void OnlineGames::KeepUpWith(OnlineGame& driven) {
    // The frames run below end in this method again, through `afterFrame`. The flag makes those
    // inner calls return at once.
    if (std::exchange(catchingUp_, true)) return;
    const auto timeOf = [](OnlineGame& game) { return game.startedAt_ + game.GetHost().clock.Elapsed(); };
    // The shared clock does not go back: a game at 10.2 s moves it on from 10.0 s, but one at 9.9
    // s leaves it there and is caught up by the loop.
    clock_.Advance(std::max(timeOf(driven) - clock_.Elapsed(), Duration::zero()));
    server_.Update();
    for (OnlineGame& game : games_) {
        while (game.IsRunning() && timeOf(game) < clock_.Elapsed()) game.Frame();
    }
    catchingUp_ = false;
}

void OnlineGames::Befriend(OnlineGame& one, OnlineGame& other) {
    server::World& world = Server().backend.GetWorld();
    const std::string a = one.UserId();
    const std::string b = other.UserId();
    // The friendship takes two rows, one for each direction.
    world.store.Transact([&] { world.store.Run("INSERT OR IGNORE INTO friends VALUES (?1, ?2), (?2, ?1)", {a, b}); });
    world.friends.Befriend(a, b);
}

}  // namespace fizzwick
