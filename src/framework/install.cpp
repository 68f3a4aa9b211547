/*
 * Registers the framework's component classes with an app, group by group, and subscribes one pass
 * to the Present phase. The groups differ in subject and not in treatment: each goes through the
 * same registry. Classes are given as template arguments, so one that is renamed or removed stops
 * the build here instead of going unnoticed until run time.
 */
#include "framework/install.h"

#include "engine/scene.h"
#include "framework/buttons/button_helpers.h"
#include "framework/buttons/open_close_button.h"
#include "framework/camera/cam_zoom.h"
#include "framework/camera/move_cam.h"
#include "framework/collections/sprite_collection_database.h"
#include "framework/config/config.h"
#include "framework/core/scene_timer.h"
#include "framework/core/updater.h"
#include "framework/effects/flying_icons_manager.h"
#include "framework/effects/icon_collection_manager.h"
#include "framework/effects/orb.h"
#include "framework/layers/animation_events.h"
#include "framework/layers/layer_config.h"
#include "framework/layers/ui_manager.h"
#include "framework/pools/object_pool.h"
#include "framework/quality/quality_presets.h"
#include "framework/quality/render_helpers.h"
#include "framework/sound/audio_helpers.h"
#include "framework/sound/menu_sounds.h"
#include "framework/sound/sfx_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/startup/init_manager.h"
#include "framework/startup/level_loader.h"
#include "framework/widgets/addressable_manager.h"
#include "framework/widgets/menu_buttons.h"
#include "framework/widgets/narrow_screen_pose.h"
#include "framework/widgets/option_selector.h"
#include "framework/widgets/player_menu_drag.h"
#include "framework/widgets/return_focus.h"
#include "framework/widgets/scroll_helpers.h"
#include "framework/widgets/selection_helpers.h"
#include "framework/widgets/small_components.h"
#include "framework/widgets/stage_beside_list.h"

namespace fizzwick {
namespace {

// The helpers for building screens, kept apart to shorten InstallFramework, which is the one
// caller.
void AddScreenKit(ComponentRegistry& components) {
    components
        .Add<OptionSelector, PlayerMenuDrag, OpenWebpageButton, SequenceAnimationButton, DeactivateButtonOnLayer>();
    components.Add<ScrollRectScroller, ScrollRectScrollerInvoker, ScrollRectEnsureVisibility,
                   ScrollRectEnsureVisbilityInvoker, PullDownScrollRect>();
    components.Add<ManualSelect, SetSelectedOnEnable, SetSelectedObjectOnEnable, Selectivator, ReturnFocus>();
    // KeepOnScreen needs more than its registration: InstallFramework also subscribes its PlaceAll
    // to the Present phase.
    components.Add<ScriptedAnimation, LockRotation, TextAlignToCamera, KeepOnScreen, DeactivateInBuild,
                   SetDragThreshold, SetRenderTextureToScreenSize, StageBesideList, NarrowScreenPose>();
}

}  // namespace

// Call it once for an App. It keeps no record of earlier calls, so another call would repeat the
// registrations and the subscription.
void InstallFramework(App& app) {
    ComponentRegistry& components = app.Components();
    // The UIManager reaches InitManager and SceneTimer through Instance(): the first for its
    // analytics and debug switches, the second to time delayed layers and environments.
    components.Add<InitManager, LevelLoader, Updater, SceneTimer>();
    components.Add<Config, AssetWrappers, ObjectPool, SFXManager, SFX>();
    components.Add<CamConfig, MoveCam, CamZoom, DynamicResolutionSetter, ShaderWarmer>();
    components
        .Add<SceneObjectQualityPreset, ParticleSystemQualityPreset, PostProcessDisablePreset, PostProcessEnablePreset,
             PostProcessQualityPreset, RendererQualityPreset, RendererQualityPresetAsAddressable, SceneQualityPreset>();
    // LayerConfig belongs with the UIManager, since LayerEntry::Of throws for a layer node that
    // has none.
    components.Add<UIManager, LayerConfig, HideMeAnimationEvent, HideObjAnimationEvent>();
    components.Add<EmptyButton, OpenCloseButton, ButtonDelay, ButtonInvoker, EnableOnSelect, TriggerButtonOnCancel,
                   CancelEventRedirect, SemiAutomaticNavigationButton>();
    // LayerConfig plays the opening and closing sounds of layers through the SoundManager.
    components.Add<SoundManager, MenuSounds, AudioAnimationEvent, AnimationHandler, FootstepAudioHandler,
                   AudioRandomizer, AnimationEventTrigger, AudioListenerPositioner>();
    AddScreenKit(components);
    components.Add<SpriteCollectionDatabase, AddressableManager>();
    components.Add<IconCollectionManager, IconCollectionComponent, FlyingIconsManager, OrbManager, Orb>();
    // The cameras move as the frame is presented, and the engine has subscribed them first.
    app.On(Phase::Present).Subscribe(&app, &KeepOnScreen::PlaceAll);
}

}  // namespace fizzwick
