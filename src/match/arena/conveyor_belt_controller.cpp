#include "match/arena/conveyor_belt_controller.h"

#include "engine/render.h"
#include "engine/scene.h"
#include "framework/core/events.h"
#include "framework/session/match_game.h"

namespace fizzwick {

void ConveyorBeltController::Describe(Fields& fields) {
    WallRef::Describe(fields);
    fields.Required("meshRenderer", meshRenderer_);
    fields.Optional("animSpeed", animSpeed_);
}

void ConveyorBeltController::OnEnable() {
    using Simulation::EventConveyorChangedDirection;
    Listen(Events::Instance()->OnRoundStart, &ConveyorBeltController::OnRoundStarted);
    Listen(SimulationEvent<EventConveyorChangedDirection>(),
           [this](const EventConveyorChangedDirection& e) { ShowDirection(e.IsPrimaryDirection); });
    // A belt that was burnt away has missed the switches since.
    Listen(SimulationEvent<Simulation::EventRoundStarted>(), &ConveyorBeltController::OnStart);
}

void ConveyorBeltController::OnStart() {
    ShowDirection(!RunningGame() || RunningGame()->Verified().Global().IsConveyorPrimaryDirection);
}

void ConveyorBeltController::Update() {
    for (const Ref<MeshRenderer>& belt : meshRenderer_) {
        float& offset = belt->OwnMaterial()->mapOffset.y;
        offset = glm::fract(offset + animSpeed_ * Time::Delta());
    }
}

/// The picture runs towards the node's -Z. Turning the node, unlike mirroring the picture, is right in a corner too.
void ConveyorBeltController::ShowDirection(bool isPrimary) {
    const Simulation::Point way = Offset(isPrimary ? PrimaryDirection : SecondaryDirection);
    if (way != Simulation::Point{}) GetNode().SetRotation(LookRotation({-way.X, 0, -way.Y}));
}

void ConveyorBeltController::OnRoundStarted() {
    for (const Ref<MeshRenderer>& belt : meshRenderer_) belt->OwnMaterial()->mapOffset = Vec2(0);
}

}  // namespace fizzwick
