#pragma once

// Small components of the tutorials' scenes.

#include <vector>

#include "engine/scene.h"

namespace fizzwick {

class ParticleSystem;

namespace Simulation {
struct EventShowNextWaypoint;
}

/// Puts its marker on the cell that the player has to reach next, and hides it when there is none.
class WaypointController : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnShowNextWaypoint(const Simulation::EventShowNextWaypoint& event);

    Ref<Node> marker_;
};

/// An effect that a clip sets off with the action Trigger. It switches itself off again.
class TutorialEffectController : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    bool isExplosion_ = false;
    float time_ = 1;
    std::vector<Ref<ParticleSystem>> particles_;
};

/// Answers the events in a robot's clips with silence, for the robots of the cinematic.
class TutorialAnimationEventReceiver : public Component {
public:
    void Describe(Fields& fields) override;
};

}  // namespace fizzwick
