/*
 * Keeps the pictures of the arena's cells in step with the grid of the verified frame. Rebuild
 * lays out everything from scratch, from a saved layout or a plain floor, and simulation events
 * then change single cells through InitCell, DestroyCell and OnChangeBlock. Views are found by
 * flat cell index in three registries: floor, fixed blocks, and the rest. Those indices depend on
 * bounds_, which Rebuild sets, so the grid must have been built before an event can find its cell.
 */
#include "match/arena/grid_view.h"

#include "engine/render.h"
#include "engine/scene.h"
#include "framework/assets/asset_wrappers.h"
#include "framework/core/events.h"
#include "framework/pools/object_pool.h"
#include "framework/session/match_game.h"
#include "match/arena/layout_saver.h"
#include "match/views/arrow_bounce.h"
#include "match/views/drop_anim_sphere.h"
#include "match/views/effects.h"

namespace fizzwick {
namespace {

using namespace Simulation;

// A tile's shape depends on these neighbours, and a change is passed on to the same ones, so both
// loops must use this one list.
constexpr std::array kSides{Direction::Right, Direction::Left, Direction::Up, Direction::Down};

/// Cell events come from verified ticks alone, so a prediction must never get into the picture that they change.
const Frame& GridFrame() {
    return RunningGame()->Verified();
}

// The entry leaves the registry before its view is wiped, so a second removal of the same cell
// finds nothing. An index without an entry gives null.
Ref<WallRef> Take(std::map<int, Ref<WallRef>>& registry, int index) {
    const auto entry = registry.extract(index);
    return entry ? entry.mapped() : nullptr;
}

// Null if the wrapper, its prefab or the prefab's WallRef is missing; InitCell then shows nothing.
Ref<WallRef> PickUpOf(const AssetWrapper* wrapper) {
    return wrapper && wrapper->Prefab ? wrapper->Prefab->Get<WallRef>() : nullptr;
}

void Wipe(WallRef& view) {
    // The burn takes over from here. The view stays active, as a hidden one would show no fire,
    // and the steps below are skipped.
    if (const Ref<Burn> burn = view.Get<Burn>()) return burn->StartBurn();
    if (view.Content == CellContent::Ability) LogInfo("[GridView] Ability destruction not implemented!");
    if (view.Content == CellContent::PowerUp) Events::Instance()->FireOnPowerUpDestroyed(view.GetNode());
    view.SetActive(false);
}

// The effect is placed before it is activated, so that it starts in the right spot. It sits half a
// unit back on X and Z: a crate at (3, 0, 4) bursts at (2.5, 0, 3.5).
void BreakCrate(Vec3 position) {
    const Ref<Node> effect = ObjectPool::Instance()->GetInactiveObject("BoxExplosion");
    effect->SetPosition(position + Vec3(-0.5f, 0, -0.5f));
    effect->SetActive(true);
}

}  // namespace

void GridView::Describe(Fields& fields) {
    fields.Required("FloorPrefab", floorPrefab_);
    fields.Required("FixedWallPrefab", fixedWallPrefab_);
    fields.Required("BuiltWallPrefab", builtWallPrefab_);
    fields.Required("DestructibleWallPrefab", destructibleWallPrefab_);
    fields.Required("DropSphere", dropSphere_);
    fields.Required("SuddenDeathArrow", suddenDeathArrow_);
    fields.Optional("InnerFloorMesh", innerFloorMesh_);
}

void GridView::OnEnable() {
    // The first also serves a late join, which brings no EventGridInitialized.
    Listen(Events::Instance()->OnMatchSceneLoadDone, &GridView::Rebuild);
    // One match can bring both signals, so Rebuild must bear a second run and begins by clearing
    // what the first one made.
    Listen(SimulationEvent<EventGridInitialized>(), &GridView::Rebuild);
    Listen(SimulationEvent<EventBlockChanged>(), &GridView::OnChangeBlock);
    Listen(SimulationEvent<EventBlockPlaced>(), [this](const EventBlockPlaced& e) { InitCell(e.Cell); });
    Listen(SimulationEvent<EventPowerUpDropped>(), [this](const EventPowerUpDropped& e) { InitCell(e.Cell); });
    Listen(SimulationEvent<EventCellDestroyed>(), [this](const EventCellDestroyed& e) { DestroyCell(e.Cell); });
    Listen(SimulationEvent<EventCellsDestroyed>(), &GridView::OnCellsDestroyed);
    Listen(SimulationEvent<EventItemDropped>(), &GridView::OnItemDropped);
    Listen(SimulationEvent<EventSuddenDeathStarted>(), &GridView::OnSuddenDeathStarted);
}

// The order matters. Bounds come first because each index is computed from them, then the floor,
// then the cells that add to it or take from it.
void GridView::Rebuild() {
    const Frame& frame = GridFrame();
    bounds_ = frame.Bounds();
    if (const Ref<MeshRenderer> original = floorPrefab_->Get<MeshRenderer>()) floorMesh_ = original->mesh;
    for (Registry* registry : {&blocks_, &fixedBlocks_, &floorTiles_}) registry->clear();
    CreateViewParents();
    frame.RuntimeConfig().MapLayoutData.empty() ? InitDefaultGrid() : InitMapLayout();

    for (const CellData& cell : frame.Grid()) {
        // The default grid lays floor at every index, so the tile under an invalid cell has to go
        // again.
        if (!cell.IsValid()) {
            DestroyCell(cell);
        } else if (!fixedBlocks_.contains(bounds_.IndexOf(cell.Point))) {
            // Fixed blocks adopted from the layout are skipped, as InitCell would hide them and
            // put a prefab in their place.
            InitCell(cell);
        }
    }
    // Shaping waits until all holes are known. A tile shaped earlier could lose its sides and then
    // stand next to a gap.
    for (const auto& [index, tile] : floorTiles_) ShapeFloor(bounds_.PointAt(index));
}

void GridView::ShapeFloor(Point point) {
    const auto tile = floorTiles_.find(bounds_.IndexOf(point));
    if (!innerFloorMesh_ || tile == floorTiles_.end()) return;
    const Ref<MeshRenderer> renderer = tile->second->Get<MeshRenderer>();
    // Belts and switches keep their own shapes.
    if (!renderer || (renderer->mesh != floorMesh_ && renderer->mesh != innerFloorMesh_)) return;
    // A side against a neighbour's tile lies under that tile's top, where no camera sees it.
    const bool enclosed = std::ranges::all_of(kSides, [&](Direction side) {
        // A side without a neighbour counts as open. A tile with floor on three sides and nothing
        // on the fourth keeps the whole mesh.
        const std::optional<Point> next = bounds_.GetNeighbor(point, side);
        return next && floorTiles_.contains(bounds_.IndexOf(*next));
    });
    // The mesh can change both ways, so an enclosed tile gets its sides back once a neighbour has
    // gone.
    renderer->mesh = enclosed ? innerFloorMesh_ : floorMesh_;
}

void GridView::ShapeFloorAround(Point point) {
    for (const Direction side : kSides) {
        if (const std::optional<Point> next = bounds_.GetNeighbor(point, side)) ShapeFloor(*next);
    }
}

// The two parents are made once and emptied on each rebuild. Adopted layout tiles hang under the
// LayoutSaver instead and survive this.
void GridView::CreateViewParents() {
    if (!blocksParent_) blocksParent_ = &GetNode().AddChild("Blocks");
    if (!floorParent_) floorParent_ = &GetNode().AddChild("FloorTiles");
    blocksParent_->DestroyChildren();
    floorParent_->DestroyChildren();
}

void GridView::InitDefaultGrid() {
    for (int index = 0; index < bounds_.CellCount(); ++index) {
        const Vec3 position = CellToWorld(bounds_, bounds_.PointAt(index)) + WallRef::kTileOffset;
        floorTiles_[index] = Instantiate(floorPrefab_, {position}, floorParent_.Get());
    }
}

void GridView::InitMapLayout() {
    const Ref<LayoutSaver> layout = FindComponent<LayoutSaver>();
    if (!layout) return;
    // A layout that already has children was authored in the scene or laid by an earlier rebuild;
    // laying it again would double its tiles.
    if (layout->GetNode().ChildCount() == 0) layout->LayOut(GridFrame().RuntimeConfig().MapLayoutData);
    for (const Ref<WallRef>& tile : layout->Tiles()) Adopt(tile);
}

void GridView::Adopt(const Ref<WallRef>& tile) {
    // Layout tiles are placed around the origin, grid points are not. With the centre at (5, 4), a
    // tile at (-2, 1) belongs to point (3, 5).
    const Point point = bounds_.Centre() + tile->RoundedPosition();
    // Content decides here, not type, so belts and switches without content are registered as
    // floor.
    Registry* registry = tile->Content == CellContent::None         ? &floorTiles_
                         : tile->Content == CellContent::FixedBlock ? &fixedBlocks_
                                                                    : nullptr;
    // Crates come from the frame, which alone knows where one stands.
    const bool shown = registry && !bounds_.OutOfBounds(point);
    tile->SetActive(shown);
    // The first tile at an index stays. A later one is destroyed, since no registry entry would
    // ever hide or burn it.
    if (shown && !registry->emplace(bounds_.IndexOf(point), tile).second) tile->GetNode().Destroy();
}

Ref<WallRef> GridView::OriginalFor(const CellData& cell) const {
    switch (cell.Content) {
        case CellContent::FixedBlock: return fixedWallPrefab_;
        case CellContent::DestructibleBlock: return destructibleWallPrefab_;
        case CellContent::BuiltBlock: return builtWallPrefab_;
        case CellContent::PowerUp:
            return PickUpOf(PowerUpDataAssetExts::GetAsset(GridFrame().Find(cell.Data.PowerUpData)));
        case CellContent::Ability:
            return PickUpOf(AbilityDataAssetExts::GetAsset(GridFrame().Find(cell.Data.AbilityData)));
        default: return nullptr;
    }
}

void GridView::InitCell(const CellData& cell) {
    const Ref<WallRef> original = OriginalFor(cell);
    // Content without an original leaves the present view as it was; this does not empty a cell.
    if (!original) return;
    Ref<WallRef>& view =
        (cell.Content == CellContent::FixedBlock ? fixedBlocks_ : blocks_)[bounds_.IndexOf(cell.Point)];
    // The old view is only hidden, and stays under its parent until that is emptied.
    if (view) view->SetActive(false);
    view = Instantiate(original, {CellToWorld(bounds_, cell.Point)}, blocksParent_.Get());
    view->Point = cell.Point;
}

void GridView::DestroyCell(const CellData& cell) {
    for (Registry* registry : {&blocks_, &floorTiles_, &fixedBlocks_}) {
        if (const Ref<WallRef> view = Take(*registry, bounds_.IndexOf(cell.Point))) Wipe(*view);
    }
    // The tile has left floorTiles_ by now, so its neighbours see the gap.
    if (cell.IsValid()) ShapeFloorAround(cell.Point);
}

std::vector<Ref<WallRef>> GridView::ViewsAt(Point point) const {
    std::vector<Ref<WallRef>> views;
    for (const Registry* registry : {&blocks_, &floorTiles_, &fixedBlocks_}) {
        const auto entry = registry->find(bounds_.IndexOf(point));
        if (entry != registry->end()) views.push_back(entry->second);
    }
    return views;
}

void GridView::OnChangeBlock(const EventBlockChanged& e) {
    // Only blocks_ is searched, so this event never removes floor or a fixed block, and does
    // nothing for a cell without a view there.
    const Ref<WallRef> view = Take(blocks_, bounds_.IndexOf(e.After.Point));
    if (!view) return;
    view->SetActive(false);

    const bool wasCrate = e.Before.IsBreakable();
    if ((wasCrate || e.Before.Content == CellContent::Ability) && e.After.HoldsPickUp()) InitCell(e.After);
    // A crate that turns into nothing or a power-up bursts; one that turns into any other content
    // is swapped without the effect.
    if (wasCrate && (e.After.Content == CellContent::None || e.After.Content == CellContent::PowerUp)) {
        BreakCrate(CellToWorld(bounds_, e.After.Point));
    }
}

void GridView::OnCellsDestroyed(const EventCellsDestroyed& e) {
    // The slots that the step did not fill are invalid cells at (0, 0).
    for (const CellData& cell : e.Cells.CellDatas) {
        if (cell.IsValid()) DestroyCell(cell);
    }
}

void GridView::OnSuddenDeathStarted(const EventSuddenDeathStarted& e) {
    // The arrow hangs under this node and not under blocksParent_, so a rebuild leaves it alone
    // and its timed destruction ends it.
    const Ref<ArrowBounce> arrow = Instantiate(suddenDeathArrow_, GetNode());
    arrow->Init(CellToWorld(bounds_, e.StartCell.Point) + 2.0f * kUp, e.StartDirection);
    arrow->GetNode().Destroy(GridFrame().Settings().SDTimeBeforeKickOff.AsFloat());
}

void GridView::OnItemDropped(const EventItemDropped& e) {
    const DroppedItem& item = GridFrame().Global().DroppedItems.at(e.ID);
    const Placement start{CellToWorld(bounds_, item.CurrentPosition)};
    Instantiate(dropSphere_, start, blocksParent_.Get())->Setup(item.NextPosition, e.ID);
}

}  // namespace fizzwick
