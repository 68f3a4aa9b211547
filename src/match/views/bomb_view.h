#pragma once

#include <array>

#include "engine/scene.h"

namespace fizzwick {

namespace Simulation {
struct Bomb;
}

class Animator;
class EntityView;
class MeshRenderer;

/// Shows a bomb: it swells and blinks ever faster, and then lays a flame on each cell that its blast reaches.
class BombView : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;

    void ShowFuse(const Simulation::Bomb& bomb);
    void ShowBlast(const Simulation::Bomb& bomb);
    static void SpawnExplosion(int power, Vec3 position);

    Ref<Node> model_;
    /// What swells and blinks.
    Ref<MeshRenderer> body_;

    Ref<EntityView> view_;
    Ref<Animator> animator_;
    /// How far the flames that were laid reach: left, right, up and down.
    std::array<int, 4> shownReach_{};
    bool explosionStarted_ = false;
    /// In blinks.
    float phase_ = 0;
};

}  // namespace fizzwick
