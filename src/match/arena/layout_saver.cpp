/*
 * Turns saved cells into tiles and tiles back into a preset, with tools in between to generate,
 * check, align and group them. The scene itself is the only store: each action collects the tiles
 * below the node afresh, so whatever Place adds is seen by the next one. Grid X and Y are world X
 * and Z, while height serves only for looks. Saving measures the grid from the tiles present, so a
 * layout fix has to come before it.
 */
#include "match/arena/layout_saver.h"

#include <map>

#include "base/enum_names.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "framework/core/print.h"

namespace fizzwick {
namespace {

using Simulation::CellContent;
using Simulation::CellType;
using Simulation::MapLayoutCell;
using Simulation::Point;

// Each kind of message has its colour: yellow for duplicates, red for content that needs its cell
// alone, orange for switches, purple for belts on floor, green for no conflicts.
constexpr Color kYellow{1, 1, 0};
constexpr Color kRed{1, 0, 0};
constexpr Color kOrange{1, 0.5f, 0};
constexpr Color kPurple{1, 0, 1};
constexpr Color kGreen{0, 1, 0};

// Both corners belong to the extent, so a width is max - min + 1.
struct Extent {
    Point min;
    Point max;
};

/// There must be a tile.
Extent Measure(const std::vector<Ref<WallRef>>& tiles) {
    // It starts from a real tile and not from zero, which would stretch an arena from 2 to 5 down
    // to 0.
    Extent extent{tiles.front()->RoundedPosition(), tiles.front()->RoundedPosition()};
    for (const Ref<WallRef>& tile : tiles) {
        const Point point = tile->RoundedPosition();
        extent.min = {std::min(extent.min.X, point.X), std::min(extent.min.Y, point.Y)};
        extent.max = {std::max(extent.max.X, point.X), std::max(extent.max.Y, point.Y)};
    }
    return extent;
}

/// The mirror image of the end that reaches further; `min` where both reach as far.
int MissingEnd(int min, int max) {
    if (std::abs(min) == std::abs(max)) return min;
    // The further distance takes the sign of the shorter end: -3 and 5 give -5, -5 and 3 give 5.
    const int shorter = std::abs(min) < std::abs(max) ? min : max;
    return std::max(std::abs(min), std::abs(max)) * (shorter < 0 ? -1 : 1);
}

/// Takes tiles one by one, and reports each that does not go with those before it.
class ConflictFinder {
public:
    void Check(const WallRef& tile) {
        // The cast cuts off fractions, so a crate at height 0.5 shares its key with a pillar at 0:
        // (2, 0.5, 3) becomes "(2, 0, 3)".
        const glm::ivec3 cell(tile.GetNode().Position());
        place_ = fmt::format("({}, {}, {})", cell.x, cell.y, cell.z);
        std::vector<Kind>& accepted = cells_[place_];
        const Kind kind{tile.Type, tile.Content};
        // A tile that was reported is not kept, so later ones are compared with accepted kinds
        // alone.
        if (Fits(kind, accepted)) accepted.push_back(kind);
    }

    int conflicts = 0;

private:
    // Directions are left out, so two belts on one cell that differ only in direction count as
    // duplicates.
    struct Kind {
        CellType type;
        CellContent content;

        bool operator==(const Kind&) const = default;
    };

    static bool NeedsEmptyCell(CellContent content) {
        return content == CellContent::DestructibleBlock || content == CellContent::PlayerSpawn ||
               content == CellContent::DeathZoneEndPoint;
    }

    /// A crate may stand on a belt, although its own type says Floor.
    static bool IsBeltOnFloor(Kind belt, Kind floor) {
        return belt.type == CellType::ConveyorBelt && floor == Kind{CellType::Floor, CellContent::None};
    }

    // Stops at the first thing found, so a tile adds at most one conflict.
    bool Fits(Kind kind, const std::vector<Kind>& accepted) {
        if (std::ranges::find(accepted, kind) != accepted.end()) {
            return Report(kYellow, fmt::format("Potential duplicate at {} || Cell type: {}, Cell content: {}", place_,
                                               EnumName(kind.type), EnumName(kind.content)));
        }
        // A switch counts once for the whole map, and takes no place among the cell's kinds.
        if (kind.type == CellType::ConveyorBeltSwitch) {
            // The exchange returns the earlier value: the first switch passes silently and each
            // further one is reported, so three switches make two conflicts.
            if (std::exchange(switchSeen_, true)) Problem(kOrange, "The map can contain only one conveyor belt switch");
            return false;
        }
        for (const Kind& other : accepted) {
            if (NeedsEmptyCell(kind.content) && other.content != CellContent::None) {
                return Problem(kRed, fmt::format("{} can't be on the same cell as {}", EnumName(kind.content),
                                                 EnumName(other.content)));
            }
            // Either way round: what is reported must not hang on which tile was laid first.
            if (IsBeltOnFloor(kind, other) || IsBeltOnFloor(other, kind)) {
                return Problem(kPurple, "Conveyor belts are not allowed on floor tiles");
            }
        }
        return true;
    }

    bool Problem(Color color, std::string_view text) {
        return Report(color, fmt::format("Problem at {}: {}", place_, text));
    }

    // All reports end here, which keeps the count equal to the lines logged. The result is always
    // false, so that Fits can return it directly.
    bool Report(Color color, const std::string& text) {
        Print::Log("[LayoutSaver] " + text, color, true);
        ++conflicts;
        return false;
    }

    std::map<std::string, std::vector<Kind>> cells_;
    std::string place_;
    bool switchSeen_ = false;
};

// Takes the coordinates from tile.Point and not from the node, so the caller must refresh Point
// first.
MapLayoutCell SavedForm(const WallRef& tile) {
    return {.Type = tile.Type,
            .Content = tile.Content,
            .PrimaryDirection = tile.PrimaryDirection,
            .SecondaryDirection = tile.SecondaryDirection,
            .X = tile.Point.X,
            .Y = tile.Point.Y,
            .IsPrioritySpawnPoint = tile.IsPrioritySpawnPoint};
}

}  // namespace

void Area::Describe(Fields& fields) {
    // Saving uses the collider of every area without a check.
    fields.Needs<BoxCollider>();
}

void LayoutSaver::Describe(Fields& fields) {
    fields.Required("floor", floor_);
    fields.Required("fixedBlock", fixedBlock_);
    fields.Required("destructibleBlock", destructibleBlock_);
    fields.Required("conveyorBelt", conveyorBelt_);
    fields.Required("conveyorBeltSwitch", conveyorBeltSwitch_);
    fields.Required("FallbackTile", fallbackTile_);
    fields.Action("FixPositions", &LayoutSaver::FixPositions);
    fields.Action("CheckForConflicts", &LayoutSaver::CheckForConflicts);
    fields.Action("FixGridLayout", &LayoutSaver::FixGridLayout);
    fields.Action("SortTilesIntoGroups", &LayoutSaver::SortTilesIntoGroups);
    fields.Action("SaveLayoutToPreset", &LayoutSaver::SaveLayoutToPreset);
}

Ref<WallRef> LayoutSaver::Place(const Ref<WallRef>& original, Vec3 position) {
    return Instantiate(original, {position}, &GetNode());
}

// One cell can give two tiles, ground and content, or none. Tiles already there are not removed.
void LayoutSaver::LayOut(const std::vector<MapLayoutCell>& cells) {
    for (const MapLayoutCell& cell : cells) {
        const Vec3 position(cell.X, 0, cell.Y);
        if (cell.Type != CellType::Invalid) PlaceGround(cell, position + WallRef::kTileOffset);
        if (cell.Content != CellContent::None) PlaceContent(cell, position);
    }
}

void LayoutSaver::PlaceGround(const MapLayoutCell& cell, Vec3 position) {
    const Ref<WallRef> tile = Place(cell.Type == CellType::ConveyorBelt         ? conveyorBelt_
                                    : cell.Type == CellType::ConveyorBeltSwitch ? conveyorBeltSwitch_
                                                                                : floor_,
                                    position);
    tile->PrimaryDirection = cell.PrimaryDirection;
    tile->SecondaryDirection = cell.SecondaryDirection;
}

void LayoutSaver::PlaceContent(const MapLayoutCell& cell, Vec3 position) {
    const Ref<WallRef> tile = Place(cell.Content == CellContent::FixedBlock ? fixedBlock_ : fallbackTile_, position);
    // The fallback tile stands for many contents, so it must be told which one it marks; GridView
    // and a later save go by these fields.
    tile->Type = cell.Type;
    tile->Content = cell.Content;
    tile->IsPrioritySpawnPoint = cell.IsPrioritySpawnPoint;
}

void LayoutSaver::GenerateSquareMap(Point min, Point max) {
    for (int x = min.X; x <= max.X; ++x) {
        for (int y = min.Y; y <= max.Y; ++y) {
            Place(floor_, Vec3(x, 0, y) + WallRef::kTileOffset);
            // From (0, 0) to (2, 2) this gives nine floor tiles, four pillars and five crates.
            // Negative even numbers count too, as -2 % 2 is 0.
            const bool pillar = x % 2 == 0 && y % 2 == 0;
            Place(pillar ? fixedBlock_ : destructibleBlock_, {x, pillar ? 0 : 0.5f, y});
        }
    }
}

void LayoutSaver::FixPositions() {
    for (const Ref<WallRef>& tile : Tiles()) {
        const Point point = tile->RoundedPosition();
        // The height is kept, because crates and floor tiles are deliberately not placed at 0.
        tile->GetNode().SetPosition({point.X, tile->GetNode().Position().y, point.Y});
    }
    LogInfo("DONE");
}

int LayoutSaver::CheckForConflicts() const {
    ConflictFinder finder;
    for (const Ref<WallRef>& tile : Tiles()) finder.Check(*tile);
    if (finder.conflicts == 0) Print::Log("[LayoutSaver] No conflicts found.", kGreen, true);
    return finder.conflicts;
}

void LayoutSaver::FixGridLayout() {
    const std::vector<Ref<WallRef>> tiles = Tiles();
    if (tiles.empty()) return;
    const auto [min, max] = Measure(tiles);
    if (std::abs(min.X) == std::abs(max.X) && std::abs(min.Y) == std::abs(max.Y)) {
        return LogInfo("[LayoutSaver] No layout fix necessary");
    }
    // One tile serves both axes. With X from -3 to 5 and Y from -4 to 4 it lands at (-5, -4),
    // which widens X and leaves Y as it was.
    const Point fix{MissingEnd(min.X, max.X), MissingEnd(min.Y, max.Y)};
    Place(fallbackTile_, {fix.X, 0, fix.Y});
    LogInfo("[LayoutSaver] Added fallback tile at: ({}, 0, {})", fix.X, fix.Y);
}

void LayoutSaver::SortTilesIntoGroups() {
    for (const Ref<WallRef>& tile : Tiles()) {
        const std::string name(EnumName(tile->Content));
        const Ref<Node> group = GetNode().Find(name);
        // A tile may happen to be named like its content, and is no group.
        const bool usable = group && !group->Get<WallRef>();
        Node& parent = usable ? *group : GetNode().AddChild(name);
        // The new group goes to the front, so that the next search by name meets it before the
        // tile of the same name.
        if (group && !usable) parent.SetSiblingIndex(0);
        tile->GetNode().SetParent(parent, Keep::World);
    }
    LogInfo("DONE");
}

void LayoutSaver::SaveLayoutToPreset() {
    const std::vector<Ref<WallRef>> tiles = Tiles();
    // Leaving before the clear keeps the last saved preset when there are no tiles.
    if (tiles.empty()) return;
    const std::vector<Ref<Area>> areas = GetNode().FindAllInChildren<Area>(Among::All);

    MapPreset.MapLayoutData.clear();
    MapPreset.MaxPlayerCount = 0;
    for (const Ref<WallRef>& tile : tiles) {
        tile->Point = tile->RoundedPosition();
        for (int area = 0; area < std::ssize(areas); ++area) {
            // Areas count from 1 in the order found, and the last match wins: a tile inside the
            // first and third gets 3.
            if (areas[area]->Get<BoxCollider>()->Contains(tile->GetNode().Position())) tile->AreaID = area + 1;
        }
        if (tile->Content == CellContent::PlayerSpawn) ++MapPreset.MaxPlayerCount;
        MapPreset.MapLayoutData.push_back(SavedForm(*tile));
    }
    const auto [min, max] = Measure(tiles);
    // Both ends count, so X from -5 to 5 is 11 cells wide.
    MapPreset.GridWidth = max.X + 1 - min.X;
    MapPreset.GridHeight = max.Y + 1 - min.Y;
    LogInfo("LAYOUT SAVED");
}

}  // namespace fizzwick
