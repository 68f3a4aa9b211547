#pragma once

#include <string>

#include "engine/math.h"
#include "engine/scene.h"

namespace fizzwick {

class Button;

/// Fills a test scene with pooled explosions, `Count` of them every `WaitTime` seconds, to measure how many the frame
/// rate bears. Its button goes back to the menus.
class ExplosionBenchmark : public Component {
public:
    void Describe(Fields& fields) override;

    int Count = 10;
    float WaitTime = 0.2f;
    std::string PrefabName = "explosion";

    /// Seconds since the last burst.
    float Time() const { return time_; }

    /// A point within a ball of that radius, dropped onto the ground.
    static Vec3 RandomGroundPoint(float radius);

private:
    void OnStart() override;
    void FixedUpdate() override;
    void Spawn(Vec3 position) const;

    float time_ = 0;
    Ref<Button> menuButton_;
};

}  // namespace fizzwick
