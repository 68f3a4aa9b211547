#include "frontend/install.h"

#include "engine/scene.h"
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

namespace fizzwick {

void InstallFrontend(App& app) {
    ComponentRegistry& components = app.Components();
    components.Add<MainView, ModeView, ModeButton, ButtonBig, PlayButton, PlaySelectionButton>();
    components.Add<SettingsView, SettingsSoundView, SettingsGraphicsView, SettingsServerView, RegionSetButton,
                   SettingsControlsView, BindingEntry, SettingsMobileControlsView, SettingsTiltFiveView>();
}

}  // namespace fizzwick
