#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace fizzwick {

/// Moves its node in the world's X and Y by forces, in fixed steps. It collides with nothing.
class Body2D : public Component {
public:
    /// One for the App: `AppState<Body2D::Stepping>().automatic = false` holds every body still.
    struct Stepping {
        bool automatic = true;
    };

    Vec2 velocity{0};
    float mass = 1;
    float drag = 0;

    /// Pushes during the next step.
    void AddForce(Vec2 force) { force_ += force; }
    void AddImpulse(Vec2 impulse) { velocity += impulse / mass; }
    /// The next step ends there, whatever the forces.
    void MovePosition(Vec2 position) { destination_ = position; }

    void Describe(Fields& fields) override;

protected:
    void OnDisable() override;

private:
    void FixedUpdate() override;

    Vec2 force_{0};
    std::optional<Vec2> destination_;
};

}  // namespace fizzwick
