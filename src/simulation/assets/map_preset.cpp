/*
 * Turns the rows of text that draw an arena into a list of cells, and reads that picture from JSON
 * together with the arena's rules. Picture checks the shape and hides the text's spacing, so the
 * other functions work on grid points. ReadCell sorts a symbol into belt, switch or plain floor
 * with some content, and looks at the neighbours for a belt's second direction. SetLayout runs it
 * over the grid, then orders the list and derives the sizes from it.
 */
#include "simulation/assets/map_preset.h"

#include <algorithm>
#include <tuple>

#include "lockstep/asset_database.h"

namespace fizzwick::Simulation {
namespace {

class Picture {
public:
    explicit Picture(const std::vector<std::string>& rows) : rows_(rows), bounds_(Measure(rows)) {}

    GridBounds Bounds() const { return bounds_; }

    // Y counts up from the bottom row while the text starts at the top, so with 5 rows Y 0 reads
    // row 4. Cell X stands at character 2 * X. A point off the grid reads as a hole, so callers
    // can look past the edge without a check.
    char At(Point point) const {
        return bounds_.OutOfBounds(point) ? ' ' : rows_[bounds_.Height() - 1 - point.Y][2 * point.X];
    }

private:
    static GridBounds Measure(const std::vector<std::string>& rows) {
        // An empty list has an even size and throws before rows[0] is touched. N cells take 2N - 1
        // characters, which leaves 1 after division by 4 just when N is odd: 3 cells take 5, 5
        // cells take 9.
        if (rows.size() % 2 == 0 || rows[0].size() % 4 != 1) throw FormatError("a layout's sides must be odd");
        for (const std::string& row : rows) {
            if (row.size() != rows[0].size()) throw FormatError("the row \"{}\" differs in length", row);
            for (size_t gap = 1; gap < row.size(); gap += 2) {
                if (row[gap] != ' ') throw FormatError("the row \"{}\" lacks a space between two cells", row);
            }
        }
        return {static_cast<int>(rows[0].size() + 1) / 2, static_cast<int>(rows.size())};
    }

    // Only a reference, so the rows must outlive the Picture.
    const std::vector<std::string>& rows_;
    GridBounds bounds_;
};

Direction BeltDirection(char symbol) {
    switch (symbol) {
        case '<': return Direction::Left;
        case '>': return Direction::Right;
        case '^': return Direction::Up;
        case 'v': return Direction::Down;
        default: return Direction::None;
    }
}

Direction SwitchedDirection(const Picture& picture, Point point, Direction primary) {
    const Direction back = Reverse(primary);
    // Looks for a neighbouring belt that points into this cell, first behind it, then on the other
    // sides. A '>' with no belt entering from behind or above, but a '^' below it, gets Down. The
    // side ahead is left out, since the second direction must differ from the first.
    for (const Direction side : {back, Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
        if (side != primary && BeltDirection(picture.At(point + Offset(side))) == Reverse(side)) return side;
    }
    return back;
}

CellContent ContentOf(char symbol) {
    if (symbol == 'S' || (symbol >= '1' && symbol <= '9')) return CellContent::PlayerSpawn;
    if (symbol >= 'a' && symbol <= 'j') return CellContent::Waypoint;
    switch (symbol) {
        case '.': return CellContent::None;
        case '#': return CellContent::FixedBlock;
        case 'x': return CellContent::DestructibleBlock;
        case '*': return CellContent::DeathZoneEndPoint;
        default: throw FormatError("'{}' is not a kind of cell", symbol);
    }
}

MapLayoutCell ReadCell(const Picture& picture, Point point) {
    const char symbol = picture.At(point);
    // Cells are stored relative to the centre, so the middle cell is 0, 0.
    const Point offset = point - picture.Bounds().Centre();
    MapLayoutCell cell{.Type = CellType::Floor, .X = offset.X, .Y = offset.Y};
    if (const Direction belt = BeltDirection(symbol); belt != Direction::None) {
        cell.Type = CellType::ConveyorBelt;
        cell.PrimaryDirection = belt;
        cell.SecondaryDirection = SwitchedDirection(picture, point, belt);
    } else if (symbol == '@') {
        cell.Type = CellType::ConveyorBeltSwitch;
    } else {
        cell.Content = ContentOf(symbol);
    }
    return cell;
}

}  // namespace

void MapAsset::Members(JsonMembers& member) {
    member.Required("Scene", Scene);
}

void MapPreset::SetLayout(const std::vector<std::string>& rows) {
    const Picture picture(rows);
    const GridBounds bounds = picture.Bounds();
    MapLayoutData.clear();
    for (int index = 0; index < bounds.CellCount(); ++index) {
        const Point point = bounds.PointAt(index);
        if (picture.At(point) != ' ') MapLayoutData.push_back(ReadCell(picture, point));
    }

    // The rules take spawn places and waypoints in the order of the list.
    std::ranges::sort(MapLayoutData, {}, [&](const MapLayoutCell& cell) {
        // Other cells share the key ' ', which is lower than the symbols, so they come first, by Y
        // and then X. After them follow '1' to '9', 'S' and 'a' to 'j', in the order of their
        // character codes. Several 'S' cells again go by Y, then X.
        const bool ordered = cell.Content == CellContent::PlayerSpawn || cell.Content == CellContent::Waypoint;
        return std::tuple(ordered ? picture.At(bounds.Centre() + Point{cell.X, cell.Y}) : ' ', cell.Y, cell.X);
    });
    GridWidth = bounds.Width();
    GridHeight = bounds.Height();
    MaxPlayerCount =
        static_cast<int>(std::ranges::count(MapLayoutData, CellContent::PlayerSpawn, &MapLayoutCell::Content));
}

void MapPreset::Members(JsonMembers& member) {
    MapAsset::Members(member);
    member.Required("ArenaType", ArenaType);
    member.Required("PlayerCount", PlayerCount);
    member.Required("RoundTime", RoundTime);
    member.Required("WinsRequired", WinsRequired);
    member.Required("NormalBlockSpawnChance", NormalBlockSpawnChance);
    member.Required("EnableBots", EnableBots);
    member.Required("EnableDeathPinata", EnableDeathPinata);
    member.Required("EnableDraws", EnableDraws);
    member.Required("DestroyItems", DestroyItems);
    member.Required("AlwaysSpawnItems", AlwaysSpawnItems);
    member.Required("EnableBombCapacity", EnableBombCapacity);
    member.Required("EnableBombRange", EnableBombRange);
    member.Required("EnableSpeed", EnableSpeed);
    member.Required("ItemChanceBombCapacity", ItemChanceBombCapacity);
    member.Required("ItemChanceBombRange", ItemChanceBombRange);
    member.Required("ItemChanceSpeed", ItemChanceSpeed);
    member.Required("EnableAbilities", EnableAbilities);
    member.Required("CanSpawnAbilities", CanSpawnAbilities);
    member.Required("AbilitySpawnChance", AbilitySpawnChance);
    member.Required("EnabledAbilities", EnabledAbilities);

    // The text lives only for this call; what remains of it is the cell list and the three numbers
    // that SetLayout derives.
    std::vector<std::string> picture;
    member.Required("Layout", picture);
    SetLayout(picture);
}

}  // namespace fizzwick::Simulation
