#include "match/arena/install.h"

#include "engine/scene/scene.h"
#include "match/arena/custom_advertising.h"
#include "match/arena/decorations.h"
#include "match/cameras/camera_components.h"
#include "match/cameras/camera_director_manager.h"
#include "match/cameras/camera_manager.h"
#include "match/cameras/victory_screen.h"
#include "match/views/effects.h"

namespace fizzwick {

void InstallArena(App& app) {
    ComponentRegistry& components = app.Components();
    components.Add<BakeToMeshAnim, CombineStaticMesh, Billboard, RandomBalloonEnabler, RandomAnimationEventTrigger,
                   CustomAdvertising>();
    components.Add<Explosion, Burn, EffectSpawner, EffectController, FloatingDamage>();
    components.Add<CameraManager, UICameraManager, CameraDirectorManager, CameraShake, CameraSmoothFollow,
                   ChangeVirtualCameraPriority, WinTimelineDirector, ChangeSceneToVictoryScreen, VictoryScreen>();
}

}  // namespace fizzwick
