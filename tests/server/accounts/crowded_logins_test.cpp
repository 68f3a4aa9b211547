// Logins with passwords on a real server, each player on an address of their own on loopback.

#include <atomic>
#include <deque>
#include <thread>

#include "online_rig/http_from.h"
#include "server/backend/backend_rig.h"
#include "support/server_process.h"

namespace fizzwick::server {
namespace {

using namespace services;
using namespace std::chrono_literals;
using namespace testing;

/// As many as the hashing takes at once and lets wait, on any machine.
constexpr int kFlood = 48;
constexpr int kCrowd = 16;

std::string Loopback(int network, int number) {
    return fmt::format("127.0.{}.{}", network, number);
}

/// An account with a password, made from an address of its own.
LoginWithEmailAddress Register(const ServerProcess& server, int number) {
    TestClient game(MakeHttpTransportFrom(Loopback(1, number), server.Port()));
    game.Call(LoginWithCustomID{.CustomId = std::to_string(number), .CreateAccount = true});
    const std::string email = fmt::format("player{}@example.org", number);
    const std::string password = fmt::format("password {}", number);
    game.Call(AddUsernamePassword{fmt::format("Player{}", number), email, password});
    return {email, password};
}

std::vector<LoginWithEmailAddress> RegisterMany(const ServerProcess& server, int count) {
    constexpr int kAtOnce = 8;
    std::vector<LoginWithEmailAddress> logins(count);
    {
        std::vector<std::jthread> makers;
        makers.reserve(kAtOnce);
        for (int first = 0; first < kAtOnce; ++first) {
            makers.emplace_back([&, first] {
                for (int i = first; i < count; i += kAtOnce) logins[i] = Register(server, i + 1);
            });
        }
    }
    return logins;
}

TEST(CrowdedLogins, OneAddressThatFloodsKeepsNobodyElseFromLoggingIn) {
    const TempFolder data;
    const ServerProcess server(data.Path());
    const std::vector<LoginWithEmailAddress> accounts = RegisterMany(server, kFlood + kCrowd + 1);

    std::atomic<bool> done = false;
    std::atomic<int> floodTurnedAway = 0;
    std::mutex failuresMutex;
    std::vector<std::string> failures;
    std::vector<std::jthread> loops;
    // Players whose own logins all succeed, one after the other, as fast as they can.
    const auto logInUntilDone = [&](const std::string& source, const LoginWithEmailAddress& login, bool flood) {
        loops.emplace_back([&, source, login, flood] {
            TestClient game(MakeHttpTransportFrom(source, server.Port()));
            while (!done) {
                if (!game.Fails(login)) continue;
                if (flood && game.lastError.code == ErrorCode::TooManyRequests) {
                    ++floodTurnedAway;
                } else {
                    const std::lock_guard lock(failuresMutex);
                    failures.push_back(fmt::format("{} from {}: {}", login.Email, source, game.lastError.Report()));
                }
            }
        });
    };
    for (int i = 0; i < kFlood; ++i) logInUntilDone("127.0.0.2", accounts[i], true);
    for (int i = 0; i < kCrowd; ++i) logInUntilDone(Loopback(0, 10 + i), accounts[kFlood + i], false);
    const SystemClock stopwatch;
    while (floodTurnedAway == 0 && stopwatch.Elapsed() < 20s) std::this_thread::sleep_for(1ms);
    EXPECT_GT(floodTurnedAway, 0) << "the flood never filled the server's hashing";

    TestClient player(MakeHttpTransportFrom("127.0.0.3", server.Port()));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(player.Fails(accounts.back()), std::nullopt) << player.lastError.Report();
    }
    done = true;
    loops.clear();
    EXPECT_THAT(failures, IsEmpty());
}

TEST(CrowdedLogins, GuessesFromEverywhereKeepTheOwnerOutOnlyWhereItHasNotSignedInBefore) {
    const TempFolder data;
    const ServerProcess server(data.Path());
    const LoginWithEmailAddress owner = Register(server, 1);
    TestClient home(MakeHttpTransportFrom("127.0.4.1", server.Port()));
    EXPECT_EQ(home.Fails(owner), std::nullopt);

    // One wrong guess from each of many addresses, two at a time, as many as the account may have hashed at once.
    {
        std::vector<std::jthread> guessers;
        for (int first = 0; first < 2; ++first) {
            guessers.emplace_back([&, first] {
                for (int i = first; i < 64; i += 2) {
                    TestClient guesser(MakeHttpTransportFrom(Loopback(5, i + 1), server.Port()));
                    EXPECT_EQ(guesser.Fails(LoginWithEmailAddress{owner.Email, "a guess"}), ErrorCode::WrongCredentials)
                        << guesser.lastError.Report();
                }
            });
        }
    }
    EXPECT_EQ(home.Fails(owner), std::nullopt) << home.lastError.Report();
    TestClient elsewhere(MakeHttpTransportFrom("127.0.6.1", server.Port()));
    EXPECT_EQ(elsewhere.Fails(owner), ErrorCode::TooManyRequests);
    EXPECT_THAT(elsewhere.lastError.message, StartsWith("Too many failed attempts. Try again in "));
    // Once a guess fails there too, home waits as the others do.
    EXPECT_EQ(home.Fails(LoginWithEmailAddress{owner.Email, "a guess"}), ErrorCode::WrongCredentials);
    EXPECT_EQ(home.Fails(owner), ErrorCode::TooManyRequests);
}

}  // namespace
}  // namespace fizzwick::server
