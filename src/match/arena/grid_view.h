#pragma once

#include <map>
#include <vector>

#include "engine/render.h"
#include "match/arena/wall_ref.h"

namespace fizzwick {

namespace Simulation {
struct EventBlockChanged;
struct EventCellsDestroyed;
struct EventItemDropped;
struct EventSuddenDeathStarted;
}  // namespace Simulation

class ArrowBounce;
class DropAnimSphere;

/// Shows the cells of a match: floor, blocks, crates and pick-ups. An arena with a layout takes its floor and blocks
/// from the scene's LayoutSaver. It is part of the map scene, and all its views go with that.
class GridView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Creates the view of what the cell holds, in place of any that is there.
    void InitCell(const Simulation::CellData& cell);
    /// Burns the cell away, with all that stands on it.
    void DestroyCell(const Simulation::CellData& cell);

    /// What is shown of a cell: its crate or pick-up, its floor, its block.
    std::vector<Ref<WallRef>> ViewsAt(Simulation::Point point) const;

private:
    /// By the flat index of the cell.
    using Registry = std::map<int, Ref<WallRef>>;

    void OnEnable() override;

    void Rebuild();
    void CreateViewParents();
    void InitDefaultGrid();
    void InitMapLayout();
    void Adopt(const Ref<WallRef>& tile);
    Ref<WallRef> OriginalFor(const Simulation::CellData& cell) const;
    /// Gives a floor tile whose four sides are all against floor its top alone, and the others their sides.
    void ShapeFloor(Simulation::Point point);
    void ShapeFloorAround(Simulation::Point point);

    void OnChangeBlock(const Simulation::EventBlockChanged& e);
    void OnCellsDestroyed(const Simulation::EventCellsDestroyed& e);
    void OnSuddenDeathStarted(const Simulation::EventSuddenDeathStarted& e);
    void OnItemDropped(const Simulation::EventItemDropped& e);

    Ref<WallRef> floorPrefab_;
    Ref<WallRef> fixedWallPrefab_;
    Ref<WallRef> builtWallPrefab_;
    Ref<WallRef> destructibleWallPrefab_;
    Ref<DropAnimSphere> dropSphere_;
    Ref<ArrowBounce> suddenDeathArrow_;
    /// The floor tile's own mesh, and what stands for it where no side shows; none draws every tile whole.
    Mesh floorMesh_;
    Mesh innerFloorMesh_;

    Simulation::GridBounds bounds_{0, 0};
    /// Crates, built blocks and pick-ups.
    Registry blocks_;
    Registry fixedBlocks_;
    Registry floorTiles_;
    Ref<Node> blocksParent_;
    Ref<Node> floorParent_;
};

}  // namespace fizzwick
