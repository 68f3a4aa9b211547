#pragma once

#include "engine/scene.h"
#include "simulation/grid/cell.h"

namespace fizzwick {

/// Where a cell lies in the world, at the height of the floor.
inline Vec3 CellToWorld(Simulation::GridBounds bounds, Simulation::Point point) {
    const Simulation::Point offset = point - bounds.Centre();
    return {offset.X, 0, offset.Y};
}

/// Marks its node as the view of a cell, or of what stands on one.
class WallRef : public Component {
public:
    /// From the floor to the node of a tile.
    static constexpr Vec3 kTileOffset{0, -0.5f, 0};

    void Describe(Fields& fields) override;

    /// The cell under its node, counted from the arena's centre. Halves go to the even neighbour.
    Simulation::Point RoundedPosition() const;

    /// In a layout it counts from the arena's centre.
    Simulation::Point Point;
    Simulation::CellType Type = Simulation::CellType::Invalid;
    Simulation::CellContent Content = Simulation::CellContent::None;
    Simulation::Direction PrimaryDirection = Simulation::Direction::None;
    Simulation::Direction SecondaryDirection = Simulation::Direction::None;
    int AreaID = 0;
    bool IsPrioritySpawnPoint = false;
};

}  // namespace fizzwick
