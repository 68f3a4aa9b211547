/*
 * Makes the match's visible components known to the app and fills in the framework's ViewPoint.
 * That struct holds two functions, which lead from framework code to the match's cameras.
 */
#include "match/arena/install.h"

#include "engine/render.h"
#include "engine/scene.h"
#include "framework/camera/view_point.h"
#include "match/arena/conveyor_belt_controller.h"
#include "match/arena/custom_advertising.h"
#include "match/arena/decorations.h"
#include "match/arena/grid_view.h"
#include "match/arena/layout_saver.h"
#include "match/arena/stage.h"
#include "match/arena/the_zone.h"
#include "match/arena/wipe_warning.h"
#include "match/cameras/camera_components.h"
#include "match/cameras/camera_director_manager.h"
#include "match/cameras/camera_manager.h"
#include "match/cameras/victory_screen.h"
#include "match/views/arrow_bounce.h"
#include "match/views/bomb_view.h"
#include "match/views/drop_anim_sphere.h"
#include "match/views/effects.h"
#include "match/views/extended_entity_view.h"
#include "match/views/little_guy.h"
#include "match/views/robot_effects.h"

namespace fizzwick {

void InstallArena(App& app) {
    ComponentRegistry& components = app.Components();
    // The lists are grouped by theme only. A new arena, view or camera component has to join one
    // of them to be registered here.
    components.Add<BakeToMeshAnim, CombineStaticMesh, Billboard, RandomBalloonEnabler, RandomAnimationEventTrigger,
                   CustomAdvertising>();
    components.Add<GridView, WallRef, ConveyorBeltController, TheZone, WipeWarning, LayoutSaver, Area>();
    components.Add<ArenaStage, StageAnchor, StagePart, TextureScroll>();
    components.Add<ExtendedEntityView, LittleGuy, RobotEffects, BombView, DropAnimSphere, ArrowBounce>();
    components.Add<PooledEffect, Explosion, Burn, EffectSpawner, EffectController, FloatingDamage>();
    components.Add<CameraManager, UICameraManager, CameraDirectorManager, CameraShake, CameraSmoothFollow,
                   ChangeVirtualCameraPriority, WinTimelineDirector, ChangeSceneToVictoryScreen, VictoryScreen>();
    // The manager is looked up at each call and not at installation, when its component type has
    // only just been registered and no scene need have made one. The assignment replaces the whole
    // struct, so a member not named here falls back to its default.
    app.Get<ViewPoint>() = {.activeCamera = [] { return CameraManager::Instance()->GetActiveCamera(); },
                            .followed = &CameraDirectorManager::FollowedNode};
}

}  // namespace fizzwick
