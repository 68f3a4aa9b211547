/*
 * Moves a dropped item's node along its hops, each frame working out its place from the
 * simulation's timer, and destroys the node once the item's slot holds no item.
 */
#include "match/views/drop_anim_sphere.h"

#include "engine/scene.h"
#include "framework/session/match_game.h"
#include "match/arena/wall_ref.h"

namespace fizzwick {

void DropAnimSphere::Describe(Fields& fields) {
    fields.Required("curve", curve_);
}

void DropAnimSphere::Setup(Simulation::Point next, int id) {
    savedPoint_ = next;
    itemID_ = id;
    startPos_ = GetNode().Position();
    setup_ = true;
}

void DropAnimSphere::Update() {
    if (!setup_ || !RunningGame()) return;
    const Simulation::Frame& frame = CurrentFrame();
    const Simulation::DroppedItem& item = frame.Global().DroppedItems.at(itemID_);
    if (item.Type == Simulation::ItemType::None) return GetNode().Destroy();
    // The new hop starts from where the node stands now, so it doesn't jump sideways.
    if (item.NextPosition != savedPoint_) Setup(item.NextPosition, itemID_);

    const float maxTime = frame.Settings().PinataItemJumpDuration.AsFloat();
    // The timer counts down: with 0.5 s per hop and 0.125 s left, progress is 0.75. A duration of
    // zero gives 1, the target cell.
    const float progress = maxTime > 0 ? 1 - item.Timer.AsFloat() / maxTime : 1;
    const Vec3 place = Lerp(startPos_, CellToWorld(frame.Bounds(), savedPoint_), progress);
    GetNode().SetPosition({place.x, 2 * curve_.Evaluate(progress), place.z});
}

}  // namespace fizzwick
