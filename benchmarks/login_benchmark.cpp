// E-mail logins on fizzwick-server while 16 other players sign in again and again with their own passwords: how long
// one more player's login takes, and how many logins the server finishes in a second.

#include <atomic>
#include <thread>

#include <benchmark/benchmark.h>

#include "base/clock.h"
#include "base/error.h"
#include "base/files.h"
#include "services/backend/backend_client.h"
#include "services/backend/http_transport.h"
#include "support/server_process.h"

namespace fizzwick::services {
namespace {

using namespace std::chrono_literals;

constexpr int kCrowd = 16;

/// Waits for each answer, and throws on a failure.
class Player : public Owner {
public:
    Player(const ServerAddress& server, int number)
        : client_(MakeHttpTransport(server)),
          login_{.Email = fmt::format("player{}@example.org", number), .Password = fmt::format("password {}", number)} {
        Call(LoginWithCustomID{.CustomId = std::to_string(number), .CreateAccount = true});
        Call(AddUsernamePassword{fmt::format("Player{}", number), login_.Email, login_.Password});
    }

    void LogIn() { Call(login_); }

private:
    template <class Request>
    void Call(const Request& request) {
        bool answered = false;
        std::optional<BackendError> failure;
        client_.Send(request, {this, [&] { answered = true; }},
                     {this, [&](const BackendError& error) { failure = error; }});
        for (client_.Service(); client_.Pending() > 0; client_.Service()) std::this_thread::sleep_for(100us);
        if (!answered) throw Error("{}", failure ? failure->Report() : "no answer");
    }

    BackendClient client_;
    LoginWithEmailAddress login_;
};

void LoginInACrowd(benchmark::State& state) {
    const TempFolder data;
    ServerProcess server(data.Path());
    const ServerAddress address = ServerAddress::FromUrl(server.Url());
    std::vector<std::unique_ptr<Player>> crowd;
    for (int i = 0; i < kCrowd; ++i) crowd.push_back(std::make_unique<Player>(address, i));
    Player player(address, kCrowd);

    std::atomic<bool> done = false;
    std::atomic<int> logins = 0;
    std::vector<std::jthread> loops;
    for (const auto& other : crowd) {
        loops.emplace_back([&, &other = *other] {
            while (!done) {
                other.LogIn();
                ++logins;
            }
        });
    }
    std::this_thread::sleep_for(1s);
    const SystemClock stopwatch;
    const int loginsBefore = logins;
    Duration longest{};
    for (auto _ : state) {
        const SystemClock login;
        player.LogIn();
        longest = std::max(longest, login.Elapsed());
    }
    state.counters["longest_ms"] = 1000 * ToSeconds(longest);
    state.counters["logins_per_s"] = (logins - loginsBefore) / ToSeconds(stopwatch.Elapsed());
    done = true;
}

BENCHMARK(LoginInACrowd)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fizzwick::services
