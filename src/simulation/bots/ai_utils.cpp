/*
 * Chooses a bot's target cell and turns it into a walking direction. The Find functions write the
 * target and its type into BotData, and MoveTowardsTarget later reads the target from there. They
 * rely on the costs and paths in the shared BotGrid, so that bot's search must have run just
 * before.
 */
#include "simulation/bots/ai_utils.h"

#include <cstdlib>

#include "simulation/frame.h"

namespace fizzwick::Simulation::AIUtils {
namespace {

constexpr FP kNearCentre = FP::FromRaw(13107);
constexpr int kLookAround = 3;
// In steps of the path search. The marks for blocked and unreached cells are far above it, so
// comparing a cost with this also rules those out.
constexpr int kFarthestTarget = 9;

void SetTarget(VuzoraVad& bot, Point target, TargetPriority type) {
    bot.Fields.BotData.target = target;
    bot.Fields.BotData.TargetType = type;
}

/// The number of candidates for protection, and the one with the index `wanted`. A candidate is no nearer than the
/// one before it.
std::pair<int, Point> ScanProtection(Frame& f, Point centre, int maxRange, int wanted) {
    // The caller scans twice: with -1, which no index equals, just to count, then with a drawn
    // index to fetch that cell. Both scans must visit the cells in the same order and see the same
    // grid.
    int count = 0;
    int leastCost = 0;
    Point chosen;
    f.Bounds().ForEachAround(centre, maxRange, [&](Point point) {
        const CellBotData seen = f.BotGrid().GetCell(point);
        // Despite its name, leastCost is the highest cost accepted so far. Costs met in the order
        // 2, 1, 3, 3 give three candidates: 2, 3 and 3.
        if (!seen.IsReached() || seen.Cost < leastCost || !seen.BombInSight.IsNone()) return;
        CellData cell = f.GetCell(point);
        if (cell.Type == CellType::ConveyorBelt || !cell.Movable(f)) return;
        leastCost = seen.Cost;
        if (count++ == wanted) chosen = point;
    });
    return {count, chosen};
}

}  // namespace

void MoveTowardsTarget(const Frame& f, VuzoraVad& bot) {
    FSMCommonData& data = bot.Fields.BotData;
    const Point here = f.PointOf(bot);
    Direction direction = f.BotGrid().FindDirectionTo(data.target, here);
    // No direction can also mean that the bot is already in the target cell. While it is still off
    // the centre it keeps its last direction, so it does not stop at the cell's edge.
    if (direction == Direction::None && Distance(bot.Position(), f.Bounds().ToWorld(here)) >= kNearCentre) {
        direction = bot.Movement.LastDirection;
    }
    data.Input.Drop = false;
    data.Input.Direction = direction;
}

void FindTargetEnemy(const Frame& f, VuzoraVad& bot) {
    bot.Fields.BotData.Enemy = {};
    FP nearest = FP::UsableMax;
    for (const VuzoraVad& other : f.GetAllVeriziVod()) {
        if (&other == &bot || other.Fields.Deceased || other.IsAbilityActive(kGhostAbility)) continue;
        const Point point = f.PointOf(other);
        // Steps only decide who is in reach; the choice goes by straight distance. An enemy 2
        // cells away behind a wall, 8 steps on foot, beats one 3 cells away in the open. If none
        // is found, the previous target stays and only Enemy is empty.
        if (f.BotGrid().GetCell(point).Cost > kFarthestTarget) continue;
        const FP distance = Distance(f.Bounds().ToWorld(point), bot.Position());
        if (distance >= nearest) continue;
        nearest = distance;
        bot.Fields.BotData.Enemy = other.EntityRef();
        SetTarget(bot, point, TargetPriority::Enemy);
    }
}

void FindProtection(Frame& f, VuzoraVad& bot, int maxRange) {
    const Point here = f.PointOf(bot);
    const int count = ScanProtection(f, here, maxRange, -1).first;
    if (count == 0) return;
    SetTarget(bot, ScanProtection(f, here, maxRange, bot.Fields.RNG.Next(0, count)).second, TargetPriority::Protection);
}

void FindPowerup(const Frame& f, VuzoraVad& bot) {
    std::optional<Point> first;
    f.Bounds().ForEachAround(f.PointOf(bot), kLookAround, [&](Point point) {
        // The callback cannot end the walk, so once a cell is found the remaining ones are
        // skipped.
        if (first || f.BotGrid().GetCell(point).Cost > kFarthestTarget) return;
        if (f.GetCell(point).Content == CellContent::PowerUp) first = point;
    });
    SetTarget(bot, first.value_or(Point{}), TargetPriority::CollectPowerup);
}

void FindDropSpot(const Frame& f, VuzoraVad& bot) {
    const Point here = f.PointOf(bot);
    Point best;
    int mostCrates = 0;
    f.Bounds().ForEachAround(here, kLookAround, [&](Point point) {
        const int crates = f.BotGrid().GetCell(point).DestructibleNeighbors;
        // Starting from zero, a cell needs at least one crate, and on a tie the first one stays.
        // Unreached cells count no crates, so they drop out here too.
        if (crates <= mostCrates || std::abs(point.X - here.X) + std::abs(point.Y - here.Y) < 2) return;
        mostCrates = crates;
        best = point;
    });
    SetTarget(bot, best, TargetPriority::DropBomb);
}

}  // namespace fizzwick::Simulation::AIUtils
