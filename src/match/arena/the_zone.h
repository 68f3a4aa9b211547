#pragma once

#include "engine/scene.h"
#include "simulation/grid/point.h"

namespace fizzwick {

/// The wall of the battle royale's zone: a mesh of radius 1, which it draws in smoothly between two wipes.
class TheZone : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void Update() override;

    void StartTheZone(Simulation::Point endCell, int radius);
    void SetRadius(float radius);
    void StopTheZone();

    bool started_ = false;
};

}  // namespace fizzwick
