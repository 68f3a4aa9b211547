// What the rules cost. `frame_percent` is the share of one 60 Hz frame, `x_real_time` how many times faster than
// play, and `allocations` counts those of one iteration.

#include <cstdlib>
#include <cstring>

#include <benchmark/benchmark.h>

#include "simulation_rig/random_player.h"
#include "simulation_rig/test_match.h"

namespace {

thread_local int64_t allocations = 0;

}  // namespace

// Only in the optimised build: the sanitizers bring their own.
#ifdef NDEBUG
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif

namespace fizzwick::Simulation {
namespace {

using benchmark::Counter;

constexpr int kTicksPerSecond = 60;

/// Five seconds into a round, with bombs out and everybody alive.
std::unique_ptr<TestMatch> RunningMatch(int robots, int humans) {
    const char* arena = robots <= 4 ? "workshop" : robots <= 8 ? "assembly-line" : "scrap-island";
    const GameMode mode = robots <= 8 ? GameMode::Brawl : GameMode::BattleRoyale;
    auto match = std::make_unique<TestMatch>(ArenaConfig(arena, mode, 4711), robots);
    match->Begin(std::vector(humans, Loadout(kShieldAbility, kTriggerAbility)));
    match->Run(5 * kTicksPerSecond);
    return match;
}

void CountAllocations([[maybe_unused]] benchmark::State& state, [[maybe_unused]] int64_t count) {
#ifdef NDEBUG
    state.counters["allocations"] = Counter(static_cast<double>(count), Counter::kAvgIterations);
#endif
}

/// Restores the verified frame and predicts eight ticks from it, with half of the robots played by people.
void Rollback(benchmark::State& state) {
    const int robots = static_cast<int>(state.range(0));
    const auto match = RunningMatch(robots, robots / 2);
    for (int player = 0; player < robots / 2; ++player) match->Hold(player, RandomPlayer(player).Next());
    Frame predicted(match->context);

    const int64_t before = allocations;
    for (auto _ : state) {
        predicted.CopyFrom(match->f);
        for (int tick = 0; tick < 8; ++tick) predicted.Simulate(match->Inputs(), false);
    }
    CountAllocations(state, allocations - before);
    state.counters["frame_percent"] =
        Counter(1.0 / kTicksPerSecond / 100, Counter::kIsIterationInvariantRate | Counter::kInvert);
}

/// A verified tick of thinking bots, with its events. It goes over the same ten seconds, in which hardly any die.
void Tick(benchmark::State& state) {
    constexpr int kStretch = 10 * kTicksPerSecond;
    const auto match = RunningMatch(static_cast<int>(state.range(0)), 0);
    Frame start(match->context);
    start.CopyFrom(match->f);
    match->Run(kStretch);

    const int64_t before = allocations;
    for (auto _ : state) {
        if (match->f.Number() == start.Number() + kStretch) match->f.CopyFrom(start);
        match->Run();
    }
    CountAllocations(state, allocations - before);
    state.counters["x_real_time"] = Counter(1.0 / kTicksPerSecond, Counter::kIsIterationInvariantRate);
}

void FrameCopy(benchmark::State& state) {
    const auto match = RunningMatch(8, 4);
    Frame copy(match->context);
    for (auto _ : state) {
        copy.CopyFrom(match->f);
        benchmark::ClobberMemory();
    }
}

void FrameMemcpy(benchmark::State& state) {
    const Bytes from(sizeof(Globals) + sizeof(Entities) + RunningMatch(8, 4)->f.Grid().size_bytes(), 1);
    Bytes to(from.size());
    benchmark::DoNotOptimize(to.data());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(from.size());
}

/// Online it is taken once a second.
void FrameChecksum(benchmark::State& state) {
    const auto match = RunningMatch(static_cast<int>(state.range(0)), 2);
    for (auto _ : state) benchmark::DoNotOptimize(match->f.CalculateChecksum());
}

BENCHMARK(Rollback)->Arg(8)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(Tick)->Arg(4)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameCopy);
BENCHMARK(FrameMemcpy);
BENCHMARK(FrameChecksum)->Arg(8)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fizzwick::Simulation
