// E-mail logins on fizzwick-server while 16 other players sign in again and again with their own passwords, each from
// an address of their own, and again while 48 more do the same from one address: how long one more player's login
// takes, and how many logins the server finishes in a second. And how long a recovery takes to answer.

#include <atomic>
#include <thread>

#include <benchmark/benchmark.h>

#include "base/clock.h"
#include "base/error.h"
#include "base/files.h"
#include "online_rig/http_from.h"
#include "services/backend/backend_client.h"
#include "support/server_process.h"

namespace fizzwick::services {
namespace {

using namespace std::chrono_literals;

constexpr int kCrowd = 16;
constexpr int kFlood = 48;

/// Waits for each answer, and throws on a failure.
class Player : public Owner {
public:
    /// Makes the account from an address of its own, which the new accounts for one address do not limit.
    Player(const ServerProcess& server, int number)
        : client_(MakeHttpTransportFrom(fmt::format("127.0.1.{}", number + 1), server.Port())),
          login_{.Email = fmt::format("player{}@example.org", number), .Password = fmt::format("password {}", number)} {
        Call(LoginWithCustomID{.CustomId = std::to_string(number), .CreateAccount = true});
        Call(AddUsernamePassword{fmt::format("Player{}", number), login_.Email, login_.Password});
    }

    /// From then on, it logs in from `address`.
    void MoveTo(const ServerProcess& server, const std::string& address) {
        client_.emplace(MakeHttpTransportFrom(address, server.Port()));
    }

    void LogIn() { Call(login_); }
    void AskToRecover(const std::string& email) { Call(SendAccountRecoveryEmail{email}); }

private:
    template <class Request>
    void Call(const Request& request) {
        bool answered = false;
        std::optional<BackendError> failure;
        client_->Send(request, {this, [&] { answered = true; }},
                      {this, [&](const BackendError& error) { failure = error; }});
        for (client_->Service(); client_->Pending() > 0; client_->Service()) std::this_thread::sleep_for(100us);
        if (!answered) throw Error("{}", failure ? failure->Report() : "no answer");
    }

    std::optional<BackendClient> client_;
    LoginWithEmailAddress login_;
};

void LoginInACrowd(benchmark::State& state, int flood) {
    const TempFolder data;
    const ServerProcess server(data.Path());
    std::vector<std::unique_ptr<Player>> others;
    others.reserve(kCrowd + flood);
    for (int i = 0; i < kCrowd + flood; ++i) {
        others.push_back(std::make_unique<Player>(server, i));
        others.back()->MoveTo(server, i < kCrowd ? fmt::format("127.0.0.{}", 10 + i) : "127.0.0.2");
    }
    Player player(server, kCrowd + flood);
    player.MoveTo(server, "127.0.0.3");

    std::atomic<bool> done = false;
    std::atomic<int> logins = 0;
    std::atomic<int> refused = 0;
    std::vector<std::jthread> loops;
    loops.reserve(others.size());
    for (const auto& other : others) {
        loops.emplace_back([&, &other = *other] {
            while (!done) {
                try {
                    other.LogIn();
                    ++logins;
                } catch (const Error&) {
                    ++refused;  // The flood, now and then: the server is busy.
                }
            }
        });
    }
    std::this_thread::sleep_for(1s);
    const SystemClock stopwatch;
    const int loginsBefore = logins;
    const int refusedBefore = refused;
    Duration longest{};
    for (auto _ : state) {
        const SystemClock login;
        player.LogIn();
        longest = std::max(longest, login.Elapsed());
    }
    state.counters["longest_ms"] = 1000 * ToSeconds(longest);
    state.counters["logins_per_s"] = (logins - loginsBefore) / ToSeconds(stopwatch.Elapsed());
    state.counters["refused_per_s"] = (refused - refusedBefore) / ToSeconds(stopwatch.Elapsed());
    done = true;
}

BENCHMARK_CAPTURE(LoginInACrowd, , 0)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoginInACrowd, one_address_floods, kFlood)
    ->Iterations(20)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// The answer to a recovery, for the address of an account and for one of none: it comes before the look-up.
void RecoveryAnswer(benchmark::State& state, bool known) {
    const TempFolder data;
    const ServerProcess server(data.Path());
    Player player(server, 0);
    const std::string email = known ? "player0@example.org" : "nobody@example.org";
    int address = 0;
    for (auto _ : state) {
        state.PauseTiming();
        player.MoveTo(server, fmt::format("127.0.2.{}", ++address));  // Each address may ask a few times only.
        state.ResumeTiming();
        player.AskToRecover(email);
    }
}

BENCHMARK_CAPTURE(RecoveryAnswer, account, true)->Iterations(100)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RecoveryAnswer, none, false)->Iterations(100)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fizzwick::services
