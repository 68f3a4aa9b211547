/*
 * Spawns bursts of pooled effects from the fixed update. OnStart starts the pool, and FixedUpdate
 * waits until it is ready before it counts any time. Each burst then draws its points on the
 * ground and activates one pooled node at each.
 */
#include "debug/test_scenes/explosion_benchmark.h"

#include "engine/host.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/pools/object_pool.h"

namespace fizzwick {
namespace {

constexpr int kFrameRate = 60;
constexpr float kBurstRadius = 4;
constexpr float kStrayRadius = 8;

}  // namespace

void ExplosionBenchmark::Describe(Fields& fields) {
    fields.Optional("Count", Count);
    fields.Optional("WaitTime", WaitTime);
    fields.Optional("PrefabName", PrefabName);
    fields.Required("menuButton", menuButton_);
}

void ExplosionBenchmark::OnStart() {
    Host::Current().SetTargetFrameRate(kFrameRate);
    AppState<Body2D::Stepping>().automatic = false;
    ObjectPool::Instance()->ForceInit();
    Listen(menuButton_->onClick, [] { Scenes::Instance().Load("Menu"); });
}

void ExplosionBenchmark::FixedUpdate() {
    if (!ObjectPool::Instance()->Ready) return;
    // A step that adds time spawns nothing; the burst comes in the first step that finds WaitTime
    // reached, and the count starts again from zero.
    if (time_ < WaitTime) {
        time_ += Time::kFixedDelta;
        return;
    }
    for (int i = 0; i < Count; ++i) Spawn(RandomGroundPoint(kBurstRadius));
    time_ = 0;
}

Vec3 ExplosionBenchmark::RandomGroundPoint(float radius) {
    Random& random = Random::Shared();
    Vec3 point;
    // Draws again until the point lies in the unit ball: (0.9, 0.9, 0) has a squared length of
    // 1.62 and is rejected, while (0.5, 0.5, 0.5) has 0.75 and, at radius 4, becomes (2, 0, 2).
    do {
        point = {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
    } while (glm::dot(point, point) > 1);
    return Vec3(point.x, 0, point.z) * radius;
}

void ExplosionBenchmark::Spawn(Vec3 position) const {
    const Ref<Node> effect = ObjectPool::Instance()->GetInactiveObject(PrefabName);
    if (!effect) return LogError("The pool has no \"{}\"", PrefabName);
    // The centre stands for a place not chosen.
    effect->SetPosition(position == Vec3(0) ? RandomGroundPoint(kStrayRadius) : position);
    // Activated last, so that the effect is already in its place when it starts.
    effect->SetActive(true);
}

}  // namespace fizzwick
