// What the shared server pays to credit a match: playing it again from its inputs, to its end. `ticks` is the match's
// length, `x_real_time` how many times faster than play, and `matches_per_second` what the server's two workers get
// through when reports pile up. `worst_tick_us` is the longest that the relay waited to log one tick while reports of
// a long match under way asked for its record.

#include <atomic>
#include <thread>

#include <benchmark/benchmark.h>

#include "lockstep/input_packing.h"
#include "lockstep/session/session.h"
#include "server/progression/match_replays.h"
#include "simulation/commands.h"
#include "simulation_rig/random_player.h"
#include "simulation_rig/test_match.h"

namespace fizzwick::server {
namespace {

using namespace std::chrono_literals;
using namespace Simulation;
using benchmark::Counter;

constexpr int kHumans = 2;

/// A whole match on one device, two people pressing at random and the rest bots.
const lockstep::Replay& Recorded(int robots) {
    static std::map<int, lockstep::Replay> recorded;
    if (const auto found = recorded.find(robots); found != recorded.end()) return found->second;

    RuntimeConfig config = robots <= 4 ? ArenaConfig("workshop", GameMode::Brawl, 4711)
                                       : ArenaConfig("scrap-island", GameMode::BattleRoyale, 4711);
    config.WinsRequired = robots <= 4 ? 3 : 1;
    lockstep::EventHandlers events;
    lockstep::Session live(
        CreateGameFactory(TestAssets()),
        {.config = {.PlayerCount = robots}, .runtimeConfig = config.ToByteArray(), .localPlayerCount = kHumans},
        events);
    std::map<lockstep::PlayerRef, RandomPlayer> players;
    live.pollInput = [&](lockstep::PlayerRef player) {
        return lockstep::PlayerInput{
            lockstep::PackInput(players.try_emplace(player, player.Index()).first->second.Next())};
    };
    live.Update(0s);
    for (const lockstep::PlayerRef player : live.LocalPlayers()) {
        live.SendPlayerData(player, Loadout(kAbilities[player.Index()]).ToByteArray());
    }
    live.SendCommand(StartMatchCommand{});
    while (!live.VerifiedFrame<Frame>().IsGameOver() && live.ElapsedTime() < 30min) live.Update(1s);
    return recorded[robots] = live.RecordedReplay();
}

void ReportLength(benchmark::State& state, const MatchOutcome& outcome) {
    state.counters["ticks"] = outcome.ticks;
    state.counters["x_real_time"] = Counter(outcome.ticks / 60.0, Counter::kIsIterationInvariantRate);
}

/// One match on one core.
void PlayAgainOnce(benchmark::State& state) {
    const lockstep::Replay& replay = Recorded(static_cast<int>(state.range(0)));
    MatchOutcome outcome;
    for (auto _ : state) outcome = PlayAgain(TestAssets(), replay);
    ReportLength(state, outcome);
}

/// Reports from many players at once, on the server's two workers.
void VerifyOnTwoCores(benchmark::State& state) {
    const lockstep::Replay& replay = Recorded(static_cast<int>(state.range(0)));
    constexpr int kReports = 8;
    MatchReplays workers(TestAssets(), 2, kReports);
    for (auto _ : state) {
        std::vector<std::jthread> reporters;
        reporters.reserve(kReports);
        for (int report = 0; report < kReports; ++report) {
            reporters.emplace_back([&, player = std::to_string(report)] {
                benchmark::DoNotOptimize(workers.Play(player, [&] { return replay; }));
            });
        }
    }
    state.counters["matches_per_second"] = Counter(kReports, Counter::kIsIterationInvariantRate);
}

/// A match that has run for `range(0)` ticks goes on, while one report after the other asks for its record.
void RelayTickDuringReports(benchmark::State& state) {
    const SystemClock clock;
    MatchRecords records(clock);
    const auto log = records.ForRoom(1, "long", true);
    const lockstep::SessionConfig config{.PlayerCount = 4};
    log->Began(1, config, {}, config.RollbackWindow);
    log->Seated(1, 0, "ann", false);
    // Every player changes its input every other tick.
    int tick = 0;
    const auto next = [&] {
        ++tick;
        return lockstep::TickInputs(config.PlayerCount,
                                    lockstep::PlayerInput{static_cast<lockstep::PackedInput>(tick / 2)});
    };
    while (tick < state.range(0)) log->Confirmed(1, next());

    std::atomic<bool> done = false;
    std::atomic<int> reports = 0;
    const std::jthread reporter([&] {
        while (!done) {
            benchmark::DoNotOptimize(records.LastOf("ann"));
            ++reports;
        }
    });
    std::chrono::nanoseconds worst{};
    for (auto _ : state) {
        const lockstep::TickInputs inputs = next();
        const auto before = std::chrono::steady_clock::now();
        log->Confirmed(1, inputs);
        worst = std::max<std::chrono::nanoseconds>(worst, std::chrono::steady_clock::now() - before);
        std::this_thread::sleep_for(16ms);
    }
    done = true;
    state.counters["worst_tick_us"] = std::chrono::duration<double, std::micro>(worst).count();
    state.counters["reports"] = reports.load();
}

BENCHMARK(PlayAgainOnce)->Arg(4)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(VerifyOnTwoCores)->Arg(4)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
// An hour of play, and then ticks about as far apart as the relay confirms them.
BENCHMARK(RelayTickDuringReports)->Arg(60 * 60 * 60)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fizzwick::server
