/*
 * Builds a map of walls and coming flames once per tick, then searches paths on a copy of it for
 * one bot at a time. PrepareGrid has to come first, then Update, and only then do GetCell and
 * FindDirectionTo answer for that bot. The next Update overwrites the result.
 */
#include "simulation/bots/bot_grid.h"

#include "simulation/frame.h"

namespace fizzwick::Simulation {

BotGridData::BotGridData(GridBounds bounds)
    : bounds_(bounds), prepared_(bounds.CellCount()), searched_(bounds.CellCount()) {
    open_.reserve(bounds.CellCount());
}

void BotGridData::PrepareGrid(Frame& f) {
    if (!f.IsVerified()) return Clear(f);
    // Overwrites whole cells, including BombInSight, so it must run before the bombs are marked.
    MarkBlocks(f);
    MarkBombs(f);
    cleared_ = false;
}

void BotGridData::Clear(const Frame& f) {
    const auto scope = f.Profile("Prepare Grid - Clear");
    // The flag spares a run of predicted frames from filling the map again and again.
    if (!std::exchange(cleared_, true)) std::ranges::fill(prepared_, CellBotData{.Cost = 0});
}

void BotGridData::MarkBlocks(const Frame& f) {
    const auto scope = f.Profile("Prepare Grid - (Re)Init");
    std::ranges::transform(f.Grid(), prepared_.begin(), [](const CellData& cell) {
        const bool blocked = cell.Content == CellContent::FixedBlock || cell.IsBreakable();
        return CellBotData{.Cost = blocked ? CellBotData::kBlocked : CellBotData::kUnreached};
    });
}

void BotGridData::MarkBombs(Frame& f) {
    const auto scope = f.Profile("Prepare Grid - Set Bombs");
    for (const CellData& stored : f.Grid()) {
        if (stored.Data.Bomb.IsNone()) continue;
        CellData cell = stored;
        if (cell.Movable(f)) continue;
        if (const Bomb* bomb = f.GetBomb(cell.Data.Bomb)) PropagateBomb(f, cell.Point, *bomb);
    }
}

/// Where two bombs reach, the later in the grid's order is the one in sight.
void BotGridData::PropagateBomb(Frame& f, Point origin, const Bomb& bomb) {
    prepared_[bounds_.IndexOf(origin)].BombInSight = bomb.EntityRef();
    for (const Direction direction : {Direction::Right, Direction::Left, Direction::Up, Direction::Down}) {
        // Power includes the bomb's own cell: with 3, the flame marks two more cells each way. It
        // stops before the first cell that is not movable and leaves that one unmarked.
        for (int distance = 1; distance < bomb.Fields.Power; ++distance) {
            const Point point = origin + Offset(direction) * distance;
            if (!f.GetCell(point).Movable(f)) break;
            prepared_[bounds_.IndexOf(point)].BombInSight = bomb.EntityRef();
        }
    }
}

void BotGridData::Update(Frame& f, const VuzoraVad& bot, int maxReach) {
    const auto scope = f.Profile("Dijkstra");
    Dijkstra(f, f.PointOf(bot), maxReach);
}

void BotGridData::Dijkstra(Frame& f, Point start, int maxReach) {
    {
        const auto scope = f.Profile("Array copy");
        // The search writes costs and paths, so it works on a copy and leaves the map intact for
        // the next bot.
        searched_ = prepared_;
    }
    if (bounds_.OutOfBounds(start)) return;

    searched_[bounds_.IndexOf(start)].Cost = 0;
    open_.assign(1, start);
    // Each step costs 1, so a plain queue visits cells in order of cost, and a cell's first cost
    // is its lowest. Costs go up to maxReach, which must stay below 254 to keep clear of the two
    // marks.
    for (size_t next = 0; next < open_.size(); ++next) {
        if (GetCell(open_[next]).Cost < maxReach) Expand(f, open_[next]);
    }
}

void BotGridData::Expand(Frame& f, Point point) {
    CellBotData& from = searched_[bounds_.IndexOf(point)];
    for (const Direction direction : {Direction::Left, Direction::Up, Direction::Right, Direction::Down}) {
        const std::optional<Point> neighbor = bounds_.GetNeighbor(point, direction);
        if (!neighbor) continue;

        CellData cell = f.GetCell(*neighbor);
        // Counted before the cost check, so that crates count although the search cannot enter
        // them. A cell is expanded at most once, so no crate is counted twice for it.
        if (cell.IsBreakable()) ++from.DestructibleNeighbors;
        CellBotData& to = searched_[bounds_.IndexOf(*neighbor)];
        // On a tie the earlier path stays, which makes the order of directions above decide
        // between equal ways.
        if (from.Cost + 1 >= to.Cost || !cell.Movable(f)) continue;
        to.Path = Reverse(direction);
        to.Cost = from.Cost + 1;
        open_.push_back(*neighbor);
    }
}

Direction BotGridData::FindDirectionTo(Point target, Point origin, bool log) const {
    if (log) LogInfo("target:{}, origin{}", ToString(target), ToString(origin));
    if (!GetCell(target).IsReached()) return Direction::None;

    Direction back = Direction::None;
    // Walks back from the target along Path. From 4, 2 to the origin 2, 2 it goes Left twice, so
    // the first step is the reverse, Right. The search's start has no Path, so an origin that is
    // not on the way ends in None instead of an endless loop.
    for (Point point = target; point != origin; point = point + Offset(back)) {
        back = GetCell(point).Path;
        const bool goesOn = back != Direction::None;
        if (log) LogInfo("next:{}|{}, direction{}", goesOn, ToString(point + Offset(back)), EnumName(back));
        if (!goesOn) return Direction::None;
    }
    if (log) LogInfo("direction to go:{}", EnumName(Reverse(back)));
    return Reverse(back);
}

}  // namespace fizzwick::Simulation
