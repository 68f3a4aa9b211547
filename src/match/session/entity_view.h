#pragma once

#include "engine/scene.h"
#include "simulation/state/entity.h"

namespace fizzwick {

/// A place of the simulation in the world: its Y is the world's Z.
inline Vec3 ToWorld(lockstep::FPVector2 position) {
    return {position.X.AsFloat(), 0, position.Y.AsFloat()};
}

/// Keeps a node on its entity, smoothly at any frame rate. When a rollback puts the entity somewhere else, the node
/// glides there. It sits on the root of the entity's template.
class EntityView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Set before any component of the template is created.
    Simulation::EntityRef GetEntityRef() const { return entity_; }
    Simulation::EntityRefVuzoraVad RobotRef() const { return Simulation::EntityRefVuzoraVad::From(entity_); }
    Simulation::EntityRefBomb BombRef() const { return Simulation::EntityRefBomb::From(entity_); }

protected:
    struct Pose {
        Vec3 position;
        Quat rotation;
        /// The entity was put here, as at the start of a round: there is nothing to smooth.
        bool teleported;
    };

    /// Once a frame. This one gives the node the pose as it is.
    virtual void ApplyTransform(const Pose& pose);

private:
    friend class EntityViewRegistry;

    void Bind(const Simulation::Entity& entity);

    /// `next` is the entity a tick later, and `ticks` how many have passed since the last call.
    void Follow(const Simulation::Entity& now, const Simulation::Entity& next, float fraction, float ticks);

    /// The time in which two thirds of a correction or a turn are done.
    float glideSeconds_ = 0.08f;
    float turnSeconds_ = 0.035f;
    /// A longer jump is meant.
    float teleportDistance_ = 3;

    Simulation::EntityRef entity_;
    Simulation::ViewTemplate template_{};
    Vec3 target_{0};
    /// From the target to where the node is shown.
    Vec3 error_{0};
    /// In cells a tick.
    float speed_ = 0;
    Quat rotation_ = kNoRotation;
};

}  // namespace fizzwick
