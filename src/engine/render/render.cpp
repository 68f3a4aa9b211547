/*
 * Connects rendering to an App. Component types are registered first, then two phase handlers are
 * subscribed: one lets the assets finish their loads, the other advances the moving components
 * through their rosters.
 */
#include "engine/render/render.h"

#include "engine/render/assets/render_assets.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/render/drawables/flat_drawables.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/lighting/lighting.h"
#include "engine/render/physics/body_2d.h"
#include "engine/render/physics/box_collider.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace fizzwick {
namespace {

template <class T>
void AdvanceAll(App& app) {
    // Read once, so that all components of the type advance by the same time.
    const float seconds = Time::Delta();
    // Each component advances inside its own `Guarded` call, not one call round the whole loop.
    app.Get<Roster<T>>().ForEach([seconds](T& each) { each.Guarded([&] { each.Advance(seconds); }); });
}

}  // namespace

void InstallRender(App& app) {
    ComponentRegistry& components = app.Components();
    components.Add<MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, WorldText, ContactShadow>();
    components.Add<ParticleSystem, TrailRenderer>();
    components.Add<Light, Atmosphere, ReflectionProbe, PostProcessVolume>();
    components.Add<Camera, CameraBrain, VirtualCamera, CameraNoise>();
    components.Add<BoxCollider, Body2D>();

    app.On(Phase::Network).Subscribe(&app, [&app] { app.Get<RenderAssets>().FinishLoads(); });
    // One handler runs all three, which fixes their order: camera brains have advanced before
    // particle systems, and those before trails.
    app.On(Phase::Present).Subscribe(&app, [&app] {
        AdvanceAll<CameraBrain>(app);
        AdvanceAll<ParticleSystem>(app);
        AdvanceAll<TrailRenderer>(app);
    });
}

}  // namespace fizzwick
