/*
 * Closes the arena by counting down to a wipe, clearing the cells outside the current radius, then
 * shrinking the radius by one and setting the next delay. OnInit picks the endpoint and the first
 * radius, and Update does nothing until Started is set, which OnRoundStarted does. The zone's
 * state lives in Globals, with the countdown kept in SuddenDeath.
 */
#include <algorithm>

#include "simulation/frame.h"
#include "simulation/systems/closing_systems.h"

namespace fizzwick::Simulation {
namespace {

using ZoneRules = RuntimeConfig::BattleRoyaleData;

bool ChangesSpeedAt(const ZoneRules& rules, int radius) {
    return std::ranges::find(rules.ZoneRadius, radius) != rules.ZoneRadius.end();
}

// Adds one delay for each radius from the first down to the end radius. With radii 10, 7, 4,
// speeds 3, 2, 1 and end radius 2 that is 3*3 + 3*2 + 3*1 = 18. ZoneSpeed needs an entry for each
// segment entered on the way.
FP CalculateRoundTimer(const ZoneRules& rules) {
    size_t segment = 0;
    FP time = rules.ZoneSpeed[0];
    for (int radius = rules.ZoneRadius[0] - 1; radius >= rules.ZoneEndRadius; --radius) {
        if (ChangesSpeedAt(rules, radius)) ++segment;
        time += rules.ZoneSpeed[segment];
    }
    return time;
}

FP CalculateTimeUntileNextWipeout(const ZoneRules& rules, BattleRoyale& zone) {
    const bool lastSegment = zone.CurrentZoneIndex >= std::ssize(rules.ZoneRadius) - 1;
    if (!lastSegment && ChangesSpeedAt(rules, zone.ZoneRadius)) ++zone.CurrentZoneIndex;
    return rules.ZoneSpeed.at(zone.CurrentZoneIndex);
}

// Rounded to whole cells: an offset of (3, 1) is 3.16 and counts as 3, while (3, 2) is 3.61 and
// counts as 4.
int DistanceTo(Point a, Point b) {
    const Point apart = a - b;
    return RoundToInt(Sqrt(FP(apart.X * apart.X + apart.Y * apart.Y)));
}

void WipeBeyond(Frame& f, Point endpoint, int radius) {
    CellsContainer wiped;
    int count = 0;
    for (const CellData cell : f.Grid()) {
        if (!cell.IsValid() || cell.Point == Point{} || DistanceTo(endpoint, cell.Point) <= radius) continue;
        f.WipeCell(cell);
        // Cells beyond the container's size are still wiped, but the event leaves them out.
        if (count < CellsContainer::CellDatasSize) wiped.CellDatas[count] = cell;
        ++count;
    }
    if (count >= CellsContainer::CellDatasSize) f.LogError("cell datas too big {}", count);
    if (count > 0) f.Events().CellsDestroyed(wiped);
}

void Shrink(Frame& f) {
    const ZoneRules& rules = f.RuntimeConfig().BattleRoyaleConfig;
    Globals& globals = f.Global();
    BattleRoyale& zone = globals.BattleRoyale;

    --zone.ZoneRadius;
    // Once WasPaused is set, the radius goes on shrinking below the end radius without a second
    // pause.
    if (zone.WasPaused || zone.ZoneRadius > rules.ZoneEndRadius) {
        globals.SuddenDeath.TimeUntilNextWipeout = CalculateTimeUntileNextWipeout(rules, zone);
        return;
    }
    zone.WasPaused = true;
    globals.RoundTimer.Time = globals.SuddenDeath.TimeUntilNextWipeout = rules.PauseDuration;
    f.Events().TheZoneStopped();
}

}  // namespace

void BattleRoyaleSystem::OnInit(Frame& f) {
    if (!f.IsBattleRoyale()) return;
    const ZoneRules& rules = f.RuntimeConfig().BattleRoyaleConfig;
    BattleRoyale& zone = f.Global().BattleRoyale;
    f.Global().RoundTimer.Time = CalculateRoundTimer(rules);
    zone.CurrentEndpointIndex = f.NewRNG().Next(0, zone.EndPointCount);
    zone.ZoneRadius = rules.ZoneRadius[0];
    zone.CurrentZoneIndex = 0;
}

void BattleRoyaleSystem::Update(Frame& f) {
    Globals& globals = f.Global();
    SuddenDeath& clock = globals.SuddenDeath;
    if (!clock.Started) return;

    if (globals.RoundTimer.Time > 0) globals.RoundTimer.Time -= f.DeltaTime();
    if (clock.TimeUntilNextWipeout > 0) {
        clock.TimeUntilNextWipeout -= f.DeltaTime();
        return;
    }

    const BattleRoyale& zone = globals.BattleRoyale;
    // The exchange returns the old flag while setting it, so later wipes do not announce the start
    // again.
    if (!std::exchange(clock.FiredEvent, true)) f.Events().TheZoneStarted(zone.ZoneRadius, zone.Endpoint());
    WipeBeyond(f, zone.Endpoint(), zone.ZoneRadius);
    Shrink(f);
}

void BattleRoyaleSystem::OnRoundStarted(Frame& f) {
    if (f.IsBattleRoyale()) f.Global().SuddenDeath.Started = true;
}

}  // namespace fizzwick::Simulation
