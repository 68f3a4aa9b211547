#include "framework/install.h"

#include "engine/scene.h"
#include "framework/buttons/button_helpers.h"
#include "framework/buttons/open_close_button.h"
#include "framework/camera/cam_zoom.h"
#include "framework/camera/move_cam.h"
#include "framework/config/config.h"
#include "framework/core/scene_timer.h"
#include "framework/core/updater.h"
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

namespace fizzwick {

void InstallFramework(App& app) {
    ComponentRegistry& components = app.Components();
    components.Add<InitManager, LevelLoader, Updater, SceneTimer>();
    components.Add<Config, AssetWrappers, ObjectPool, SFXManager, SFX>();
    components.Add<CamConfig, MoveCam, CamZoom, DynamicResolutionSetter, ShaderWarmer>();
    components
        .Add<SceneObjectQualityPreset, ParticleSystemQualityPreset, PostProcessDisablePreset, PostProcessEnablePreset,
             PostProcessQualityPreset, RendererQualityPreset, RendererQualityPresetAsAddressable, SceneQualityPreset>();
    components.Add<UIManager, LayerConfig, HideMeAnimationEvent, HideObjAnimationEvent>();
    components.Add<EmptyButton, OpenCloseButton, ButtonDelay, ButtonInvoker, EnableOnSelect, TriggerButtonOnCancel,
                   CancelEventRedirect, SemiAutomaticNavigationButton>();
    components.Add<SoundManager, MenuSounds, AudioAnimationEvent, AnimationHandler, FootstepAudioHandler,
                   AudioRandomizer, AnimationEventTrigger, AudioListenerPositioner>();
}

}  // namespace fizzwick
