#pragma once

#include <deque>
#include <string>

#include "base/clock.h"
#include "drive/driver.h"
#include "server/embedded_server.h"
#include "services/realtime/realtime_client.h"

namespace fizzwick {

/// One of several games on one server.
class OnlineGame : public Driver {
public:
    using Driver::Driver;

    /// Makes it the current App, so that the test's next calls reach its managers: `b.Get<RoomManager>().LeaveRoom()`.
    template <class Manager>
    Manager& Get() {
        GetApp();
        return *Manager::Instance();
    }

    std::string UserId();
    services::RealtimeClient& Realtime();
    /// For rooms and chat. The backend stays as quick as ever.
    services::InProcessDialer& Link();

private:
    friend class OnlineGames;

    /// The server's time when this game started.
    Duration startedAt_{};
};

/// Whole games that share a server in this process, on virtual time. While a test drives one, the others keep up.
///
///     OnlineGames games(200ms);
///     OnlineGame& a = games.AddPlayer();
///     OnlineGame& b = games.AddPlayer();
class OnlineGames {
public:
    /// A shared server credits a match only as it plays it again.
    explicit OnlineGames(Duration roundTrip = {}, bool shared = false);

    /// A new device, not yet started.
    OnlineGame& Add();
    /// One with a new account, in the main menu. It is past the tutorial's offer, and no longer treated as a beginner.
    /// A development build has the debug tools.
    OnlineGame& AddPlayer(bool developmentBuild = false);
    /// Moves the date on at once, for the server and every game.
    void Skip(Duration time);
    /// As when one has accepted the other's friend request, but on the server alone: the games hear of it as they
    /// load their lists.
    void Befriend(OnlineGame& one, OnlineGame& other);
    /// For what only an operator does: `games.Server().backend.MakeDeveloper(a.UserId())`.
    server::Server& Server() { return *server_.server; }

private:
    void KeepUpWith(OnlineGame& driven);

    Duration roundTrip_;
    TempFolder folder_;
    ManualClock clock_;
    server::EmbeddedServer server_;
    std::deque<OnlineGame> games_;
    bool catchingUp_ = false;
};

}  // namespace fizzwick
