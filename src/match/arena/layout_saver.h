#pragma once

#include <vector>

#include "match/arena/wall_ref.h"
#include "simulation/assets/map_preset.h"

namespace fizzwick {

/// Numbers the tiles inside its node's BoxCollider when the layout is saved.
class Area : public Component {
public:
    void Describe(Fields& fields) override;
};

/// Holds the tiles of an authored arena, which is centred on the origin, and offers the level designer's actions on
/// them. A tile is any WallRef below it, active or not.
class LayoutSaver : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<WallRef>> Tiles() const { return GetNode().FindAllInChildren<WallRef>(Among::All); }

    /// Adds the tiles of a saved layout. Crates and marked places get bare markers, as a match never shows their own.
    void LayOut(const std::vector<Simulation::MapLayoutCell>& cells);

    /// Pillars where both coordinates are even, and crates everywhere else. Both corners are included.
    void GenerateSquareMap(Simulation::Point min, Simulation::Point max);
    void FixPositions();
    /// Only logs them, and tells how many there are.
    int CheckForConflicts() const;
    /// Adds a tile that makes the arena reach as far from the origin on each side as on the opposite one.
    void FixGridLayout();
    /// Under a child for each content.
    void SortTilesIntoGroups();
    /// Into MapPreset, whatever conflicts there are.
    void SaveLayoutToPreset();

    Simulation::MapPreset MapPreset;

private:
    Ref<WallRef> Place(const Ref<WallRef>& original, Vec3 position);
    void PlaceGround(const Simulation::MapLayoutCell& cell, Vec3 position);
    void PlaceContent(const Simulation::MapLayoutCell& cell, Vec3 position);

    Ref<WallRef> floor_;
    Ref<WallRef> fixedBlock_;
    Ref<WallRef> destructibleBlock_;
    Ref<WallRef> conveyorBelt_;
    Ref<WallRef> conveyorBeltSwitch_;
    Ref<WallRef> fallbackTile_;
};

}  // namespace fizzwick
