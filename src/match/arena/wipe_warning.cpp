/*
 * Works out on each frame which cells are threatened and lets their meshes pulse towards red.
 * Update chooses BeyondTheZone or NextOnSpiral by the mode and hands the cells to Mark, which
 * collects renderers anew only when the list differs from the last one. The colour is then written
 * to whatever `renderers_` holds.
 */
#include "match/arena/wipe_warning.h"

#include <cmath>

#include "engine/render.h"
#include "engine/scene.h"
#include "framework/session/match_game.h"
#include "match/arena/grid_view.h"

namespace fizzwick {
namespace {

using namespace Simulation;

constexpr int kWarningSeconds = 3;
constexpr size_t kSpiralCells = 5;
constexpr Color kAlarm = Color::Rgb(0xFF2A3C);

std::vector<Point> NextOnSpiral(const Frame& frame) {
    const SuddenDeath& spiral = frame.Global().SuddenDeath;
    // Until sudden death has started, nothing is marked while the round timer stands above 3
    // seconds.
    const bool resting = !spiral.Started && frame.Global().RoundTimer.Time > kWarningSeconds;
    if (!spiral.FiredEvent || resting) return {};

    std::vector<Point> cells;
    // Cells already collected count as closed, so the walk turns at its own trail just as it does
    // at an invalid cell.
    const auto isOpen = [&](Point point) {
        return frame.GetCell(point).IsValid() && std::ranges::find(cells, point) == cells.end();
    };
    Point step = Offset(spiral.Direction);
    for (Point point = spiral.CurrentTilePos; cells.size() < kSpiralCells && isOpen(point); point = point + step) {
        cells.push_back(point);
        // With Clockwise set, a step of (1, 0) becomes (0, -1), otherwise (0, 1). If the cell
        // after the turn is closed as well, the loop ends with fewer than five cells.
        if (!isOpen(point + step)) step = Point{step.Y, -step.X} * (spiral.Clockwise ? 1 : -1);
    }
    return cells;
}

std::vector<Point> BeyondTheZone(const Frame& frame) {
    const SuddenDeath& clock = frame.Global().SuddenDeath;
    if (!clock.Started || clock.TimeUntilNextWipeout > kWarningSeconds || frame.IsGameOver()) return {};

    const BattleRoyale& zone = frame.Global().BattleRoyale;
    const Point centre = zone.Endpoint();
    // The rules round the distance, so the radius and a half is the limit.
    const int limit = zone.ZoneRadius * (zone.ZoneRadius + 1);
    std::vector<Point> cells;
    for (const CellData& cell : frame.Grid()) {
        const Point apart = cell.Point - centre;
        // Radius 3 gives a limit of 12: a cell 2 and 3 away has 13 and is marked, one 2 and 2 away
        // has 8 and is not.
        if (cell.IsValid() && apart.X * apart.X + apart.Y * apart.Y > limit) cells.push_back(cell.Point);
    }
    return cells;
}

}  // namespace

void WipeWarning::Update() {
    if (!RunningGame()) return;
    const Frame& frame = RunningGame()->Verified();
    Mark(frame.IsBattleRoyale() ? BeyondTheZone(frame) : NextOnSpiral(frame));

    // Swings between 0.56 and 1, so a marked cell stays more than half red.
    const float pulse = 0.78f + 0.22f * static_cast<float>(std::sin(Time::Now() * 14));
    for (const Ref<MeshRenderer>& renderer : renderers_) {
        // Blends from the shared material's colour, since the override already holds the blend of
        // the frame before.
        if (renderer) renderer->overrides.baseColor = Lerp(renderer->SharedMaterial()->baseColor, kAlarm, pulse);
    }
}

void WipeWarning::Mark(const std::vector<Point>& cells) {
    if (cells == cells_) return;
    cells_ = cells;
    // Clears the old overrides first, or cells that have left the list would stay red.
    for (const Ref<MeshRenderer>& renderer : std::exchange(renderers_, {})) {
        if (renderer) renderer->overrides.baseColor.reset();
    }
    const Ref<GridView> grid = Get<GridView>();
    for (const Point cell : cells) {
        for (const Ref<WallRef>& view : grid->ViewsAt(cell)) {
            renderers_.push_back(view->GetNode().FindInChildren<MeshRenderer>());
        }
    }
}

}  // namespace fizzwick
