/*
 * Fills and changes the cells of the arena grid. ResetMap blanks the cells, then builds them from
 * the layout in the runtime config through Realize or, when that layout is empty, by the rule in
 * Generate. Both paths may draw random numbers and write through SetCell, as does WipeCell when it
 * turns a cell into death zone.
 */
#include "simulation/frame.h"

namespace fizzwick::Simulation {
namespace {

/// What is off the grid, or beyond the table's room, is left out.
template <size_t Size>
void Append(std::array<Point, Size>& table, int32_t& count, Point point, GridBounds bounds) {
    if (!bounds.OutOfBounds(point) && std::cmp_less(count, Size)) table[count++] = point;
}

/// What a layout's content turns into, noting the places that it marks.
CellContent Realize(Frame& f, CellContent content, Point point) {
    BattleRoyale& zone = f.Global().BattleRoyale;
    TutorialData& tutorial = f.Global().TutorialData;
    switch (content) {
        case CellContent::DestructibleBlock:
            // Next leaves out its upper bound, so the draw is 0 to 99: a chance of 70 keeps the
            // block on 0 to 69, and a chance of 0 never does.
            return f.NewRNG().Next(0, 100) < f.RuntimeConfig().NormalBlockSpawnChance ? content : CellContent::None;
        case CellContent::DeathZoneEndPoint:
            Append(zone.AvailableEndpoints, zone.EndPointCount, point, f.Bounds());
            return CellContent::None;
        case CellContent::Waypoint:
            if (f.IsTutorial()) Append(tutorial.Waypoints, tutorial.AvailableWaypointCount, point, f.Bounds());
            return CellContent::None;
        case CellContent::PlayerSpawn: return CellContent::None;
        default: return content;
    }
}

/// The corners stay free, and with more than four bombers the middles of the edges.
bool IsKeptForSpawning(const Frame& f, Point point) {
    const GridBounds bounds = f.Bounds();
    const bool atSide = point.X < 2 || point.X >= bounds.Width() - 2;
    const bool atEnd = point.Y < 2 || point.Y >= bounds.Height() - 2;
    if (atSide && atEnd) return true;

    const Point fromCentre = point - bounds.Centre();
    const bool midEdge = (atEnd && std::abs(fromCentre.X) <= 1) || (atSide && std::abs(fromCentre.Y) <= 1);
    return midEdge && f.GetPlayerCount() > 4;
}

/// Unlike a layout's crate, a generated one also stands when the draw equals the chance.
CellContent Generate(Frame& f, Point point) {
    if (point.X % 2 == 1 && point.Y % 2 == 1) return CellContent::FixedBlock;
    const int draw = f.NewRNG().Next(0, 100);
    const int chance = f.RuntimeConfig().NormalBlockSpawnChance;
    // Without the test for chance >= 1, a draw of 0 would place a crate even at chance 0.
    const bool crate = chance >= 1 && draw <= chance && !IsKeptForSpawning(f, point);
    return crate ? CellContent::DestructibleBlock : CellContent::None;
}

}  // namespace

CellData Frame::GetNeighbor(const CellData& cell, Direction direction) const {
    // Callers can step off the edge without a bounds check of their own: they get a cell whose
    // IsValid is false.
    const std::optional<Point> neighbor = Bounds().GetNeighbor(cell.Point, direction);
    return neighbor ? GetCell(*neighbor) : CellData::Invalid();
}

void Frame::ResetMap() {
    // Blanking comes first because InitMap writes only the cells that the layout lists; the rest
    // must stay of type Invalid, as holes.
    ClearGrid();
    RuntimeConfig().MapLayoutData.empty() ? InitGrid() : InitMap();
    Events().GridInitialized();
    Broadphase().Reset();
}

void Frame::ClearGrid() {
    state_.grid.resize(Bounds().CellCount());
    for (int index = 0; index < Bounds().CellCount(); ++index) state_.grid[index] = {.Point = Bounds().PointAt(index)};
}

void Frame::InitMap() {
    LogInfo("Init map layout");
    // A second reset would otherwise append after the marks of the previous layout.
    Global().BattleRoyale.EndPointCount = 0;
    Global().TutorialData.AvailableWaypointCount = 0;
    for (const MapLayoutCell& cell : RuntimeConfig().MapLayoutData) {
        const Point point = Bounds().Centre() + Point{cell.X, cell.Y};
        SetCell({.PrimaryDirection = cell.PrimaryDirection,
                 .SecondaryDirection = cell.SecondaryDirection,
                 .Content = Realize(*this, cell.Content, point),
                 .Type = cell.Type,
                 .Point = point,
                 .AreaID = cell.AreaID});
    }
}

void Frame::InitGrid() {
    LogInfo("Init default grid");
    for (int x = 0; x < Bounds().Width(); ++x) {
        for (int y = 0; y < Bounds().Height(); ++y) {
            SetCell({.Content = Generate(*this, {x, y}), .Type = CellType::Floor, .Point = {x, y}});
        }
    }
}

CellData Frame::WipeCell(CellData cell) {
    ForEachBomberIn(cell.Point, [&](VuzoraVad& man) { man.Die(*this); });
    // The bomb is looked up before Data is cleared, and the cell is written last, so the wipe
    // overrides whatever the deaths and the blast left in this cell.
    if (Bomb* bomb = GetBomb(cell.Data.Bomb)) bomb->Detonate(true);
    cell.Data = {};
    cell.Content = CellContent::DeathZone;
    cell.Type = CellType::Invalid;
    SetCell(cell);
    return cell;
}

void Frame::SwitchConveyorBeltDirection() {
    bool& primary = Global().IsConveyorPrimaryDirection;
    // GetCurrentDirection reads this flag, so one flip turns all belts without touching a cell.
    primary = !primary;
    Events().ConveyorChangedDirection(primary);
}

}  // namespace fizzwick::Simulation
