#pragma once

#include <vector>

#include "simulation/grid/cell.h"

namespace fizzwick::Simulation {

/// A cell as a bot sees it.
struct CellBotData {
    static constexpr uint8_t kBlocked = 254;
    static constexpr uint8_t kUnreached = 255;

    /// The bomb whose flame will come here.
    EntityRefBomb BombInSight;
    /// The step back towards the bot.
    Direction Path = Direction::None;
    /// The steps from the bot, or one of the two marks.
    uint8_t Cost = kBlocked;
    /// Counted only where the search went on from.
    uint8_t DestructibleNeighbors = 0;

    bool IsReached() const { return Cost < kBlocked; }
};

/// The danger map of a tick, and the result of the last path search on it. All bots and all frames of a session share
/// one: only verified ticks use it, each prepares it anew, and a bot reads it right after its own search.
class BotGridData {
public:
    explicit BotGridData(GridBounds bounds);

    /// A predicted frame only clears it. On a verified one it also makes the cells forget bombs that are gone.
    void PrepareGrid(Frame& f);

    /// Finds the shortest ways from the bot's cell, up to this many steps. They lead through danger like anywhere else.
    void Update(Frame& f, const VuzoraVad& bot, int maxReach);

    /// From the last search. A point off the grid is blocked.
    CellBotData GetCell(Point point) const {
        return bounds_.OutOfBounds(point) ? CellBotData{} : searched_[bounds_.IndexOf(point)];
    }

    /// The first step from the origin of the last search. None for a target that it did not reach. `log`
    /// writes out the way.
    Direction FindDirectionTo(Point target, Point origin, bool log = false) const;

private:
    void Clear(const Frame& f);
    void MarkBlocks(const Frame& f);
    void MarkBombs(Frame& f);
    void PropagateBomb(Frame& f, Point point, const Bomb& bomb);
    void Dijkstra(Frame& f, Point start, int maxReach);
    void Expand(Frame& f, Point point);

    GridBounds bounds_;
    bool cleared_ = false;
    std::vector<CellBotData> prepared_;
    std::vector<CellBotData> searched_;
    std::vector<Point> open_;
};

}  // namespace fizzwick::Simulation
