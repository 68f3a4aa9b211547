/*
 * Plays single rounds between bots and adds what happened to running totals, which Describe turns
 * into averages. During a round, event subscriptions count deaths, crates and power-ups, while a
 * StandstillWatch looks at each bot in every tick. Totals build up over calls of PlayRound, so one
 * census can span several arenas, modes and seeds.
 */
#include "simulation_rig/bot_census.h"

#include "simulation_rig/test_match.h"

namespace fizzwick::Simulation {
namespace {

bool CouldMove(const Frame& f, const VuzoraVad& man) {
    return std::ranges::any_of(std::array{Direction::Left, Direction::Right, Direction::Up, Direction::Down},
                               [&](Direction direction) {
                                   const CellData cell = f.GetCell(f.PointOf(man) + Offset(direction));
                                   // Neighbours off the grid come back as invalid cells, so bots
                                   // at the edge need no separate check. Cells with a bomb or a
                                   // block don't count as free.
                                   return cell.IsValid() && (cell.Content == CellContent::None || cell.HoldsPickUp());
                               });
}

/// Shuffling about within a cell counts as standing.
class StandstillWatch {
public:
    int Longest() const { return longest_; }

    // Counts calls, not time, so it must be called exactly once a tick.
    void Observe(const Frame& f) {
        for (const VuzoraVad& man : f.GetAllVeriziVod()) {
            auto& [cell, ticks] = bots_[man.EntityIndex()];
            // The exchange stores the new cell and hands back the one from the previous tick.
            const bool stayed = std::exchange(cell, f.PointOf(man)) == f.PointOf(man);
            // Moving on, dying or being shut in sets the count back to 0. A bot that stands for 90
            // ticks and is then boxed in starts again from 0, but longest_ keeps the 90.
            ticks = stayed && !man.Fields.Deceased && CouldMove(f, man) ? ticks + 1 : 0;
            longest_ = std::max(longest_, ticks);
        }
    }

private:
    std::array<std::pair<Point, int>, VuzoraVad::MAX_COUNT> bots_{};
    int longest_ = 0;
};

}  // namespace

void BotCensus::PlayRound(std::string_view arena, GameMode mode, int seed) {
    const RuntimeConfig config = ArenaConfig(arena, mode, seed);
    TestMatch match(config, static_cast<int>(config.BotRandomNumbers.size()));
    match.Begin();

    const Lifetime listener;
    // The event is passed only so that its type can be deduced; its value is unused.
    const auto count = [&]<class Event>(Event, int& counter) {
        match.handlers.OnRaised<Event>().Subscribe(listener.Watch(), [&counter](const Event&) { ++counter; });
    };
    count(EventVuzoraVadDeceased{}, deaths);
    count(EventBlockDestroyed{}, cratesBroken);
    count(EventPowerUpCollected{}, powerUpsCollected);
    match.handlers.OnRaised<EventKillWithBomb>().Subscribe(listener.Watch(), [&](const EventKillWithBomb& kill) {
        const Bomb* bomb = match.f.GetBomb(kill.Bomb);
        // A kill whose bomb can't be found is counted as another's.
        ++(bomb && bomb->Fields.Owner == kill.victim ? deathsByOwnBomb : deathsByOtherBomb);
    });

    const auto& results = match.Listen<EventRoundFinished>();
    StandstillWatch watch;
    // The condition is evaluated as the match runs, so it doubles as the hook that feeds the
    // watch.
    const int length = match.RunUntil([&] {
        watch.Observe(match.f);
        return !results.empty();
    });
    // Reached only when the round has ended, so round and tick totals leave out a round that
    // threw.
    ++rounds;
    draws += results[0].Draw;
    ticks += length;
    longestRoundTicks = std::max(longestRoundTicks, length);
    longestStandstillTicks = std::max(longestStandstillTicks, watch.Longest());
}

// Divides by 60 ticks a second: 10800 ticks over 2 rounds give 90 s a round. The divisions are in
// floating point, so a census without rounds or deaths prints nan for those figures.
std::string BotCensus::Describe() const {
    return fmt::format(
        "{} rounds of {:.0f} s (at most {:.0f} s), {} drawn; {} deaths: {:.1f} % by the own bomb, {:.1f} % by "
        "another's; "
        "{:.0f} crates and {:.1f} power-ups a round; longest standstill {:.1f} s",
        rounds, ticks / 60.0 / rounds, longestRoundTicks / 60.0, draws, deaths, 100.0 * deathsByOwnBomb / deaths,
        100.0 * deathsByOtherBomb / deaths, 1.0 * cratesBroken / rounds, 1.0 * powerUpsCollected / rounds,
        longestStandstillTicks / 60.0);
}

}  // namespace fizzwick::Simulation
