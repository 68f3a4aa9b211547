#include "frontend/install.h"

#include "engine/scene.h"
#include "frontend/collections/sprite_collection_database.h"
#include "frontend/effects/flying_icons_manager.h"
#include "frontend/effects/icon_collection_manager.h"
#include "frontend/effects/orb.h"
#include "frontend/menu/big_buttons.h"
#include "frontend/menu/main_view.h"
#include "frontend/menu/mode_view.h"
#include "frontend/settings/settings_controls_view.h"
#include "frontend/settings/settings_graphics_view.h"
#include "frontend/settings/settings_mobile_controls_view.h"
#include "frontend/settings/settings_server_view.h"
#include "frontend/settings/settings_sound_view.h"
#include "frontend/settings/settings_tilt_five_view.h"
#include "frontend/settings/settings_view.h"
#include "frontend/widgets/addressable_manager.h"
#include "frontend/widgets/menu_buttons.h"
#include "frontend/widgets/narrow_screen_pose.h"
#include "frontend/widgets/option_selector.h"
#include "frontend/widgets/player_menu_drag.h"
#include "frontend/widgets/return_focus.h"
#include "frontend/widgets/scroll_helpers.h"
#include "frontend/widgets/selection_helpers.h"
#include "frontend/widgets/small_components.h"
#include "frontend/widgets/stage_beside_list.h"

namespace fizzwick {
namespace {

void AddWidgets(ComponentRegistry& components) {
    components
        .Add<OptionSelector, PlayerMenuDrag, OpenWebpageButton, SequenceAnimationButton, DeactivateButtonOnLayer>();
    components.Add<ScrollRectScroller, ScrollRectScrollerInvoker, ScrollRectEnsureVisibility,
                   ScrollRectEnsureVisbilityInvoker, PullDownScrollRect>();
    components.Add<ManualSelect, SetSelectedOnEnable, SetSelectedObjectOnEnable, Selectivator, ReturnFocus>();
    components.Add<ScriptedAnimation, LockRotation, TextAlignToCamera, KeepOnScreen, DeactivateInBuild,
                   SetDragThreshold, SetRenderTextureToScreenSize, StageBesideList, NarrowScreenPose>();
}

}  // namespace

void InstallFrontend(App& app) {
    ComponentRegistry& components = app.Components();
    components.Add<SpriteCollectionDatabase, AddressableManager>();
    components.Add<MainView, ModeView, ModeButton, ButtonBig, PlayButton, PlaySelectionButton>();
    components.Add<SettingsView, SettingsSoundView, SettingsGraphicsView, SettingsServerView, RegionSetButton,
                   SettingsControlsView, BindingEntry, SettingsMobileControlsView, SettingsTiltFiveView>();
    components.Add<IconCollectionManager, IconCollectionComponent, FlyingIconsManager, OrbManager, Orb>();
    AddWidgets(components);
    // The cameras move as the frame is presented, and the engine has subscribed them first.
    app.On(Phase::Present).Subscribe(&app, &KeepOnScreen::PlaceAll);
}

}  // namespace fizzwick
