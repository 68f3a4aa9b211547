/*
 * Resolves an entity to the bomber or bomb it is part of, by the type in its Ref, and derives its
 * rotation from its last direction.
 */
#include "simulation/state/entity.h"

#include "simulation/state/bomb.h"
#include "simulation/state/vuzora_vad.h"

namespace fizzwick::Simulation {

const VuzoraVad* Entity::CastToVuzoraVad() const {
    return Type() == EntityTypes::VuzoraVad ? static_cast<const VuzoraVad*>(this) : nullptr;
}

const Bomb* Entity::CastToBomb() const {
    return Type() == EntityTypes::Bomb ? static_cast<const Bomb*>(this) : nullptr;
}

void Entity::UpdateRotation() {
    switch (Movement.LastDirection) {
        case Direction::Up: Transform2D.Rotation = 0; break;
        case Direction::Left: Transform2D.Rotation = FP::Rad_90; break;
        case Direction::Down: Transform2D.Rotation = FP::Rad_180; break;
        // Three quarter turns anticlockwise from Up. None matches no case and keeps the old
        // facing.
        case Direction::Right: Transform2D.Rotation = FP::Rad_180 + FP::Rad_90; break;
        default: break;
    }
}

}  // namespace fizzwick::Simulation
