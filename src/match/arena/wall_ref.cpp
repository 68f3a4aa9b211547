/*
 * Binds the describable fields of a WallRef, all of them optional, and works out the cell from the
 * node's position.
 */
#include "match/arena/wall_ref.h"

#include <cmath>

#include "engine/scene.h"

namespace fizzwick {

void WallRef::Describe(Fields& fields) {
    fields.Optional("Type", Type);
    fields.Optional("Content", Content);
    fields.Optional("PrimaryDirection", PrimaryDirection);
    fields.Optional("SecondaryDirection", SecondaryDirection);
    fields.Optional("AreaID", AreaID);
    fields.Optional("IsPrioritySpawnPoint", IsPrioritySpawnPoint);
}

Simulation::Point WallRef::RoundedPosition() const {
    const Vec3 position = GetNode().Position();
    // World z becomes the cell's Y. By lrint's default rounding 2.5 gives 2 and 3.5 gives 4.
    return {static_cast<int>(std::lrint(position.x)), static_cast<int>(std::lrint(position.z))};
}

}  // namespace fizzwick
