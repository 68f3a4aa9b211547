/*
 * Connects the menus to the rest of the program in one call. It provides the app with an
 * implementation of CustomMatchMenu that answers from the main view, then adds the menu and
 * settings components to the app's registry.
 */
#include "frontend/install.h"

#include "engine/scene.h"
#include "framework/framework.h"
#include "frontend/menu/big_buttons.h"
#include "frontend/menu/local_multi_player_component.h"
#include "frontend/menu/main_view.h"
#include "frontend/menu/mode_view.h"
#include "frontend/settings/settings_controls_view.h"
#include "frontend/settings/settings_graphics_view.h"
#include "frontend/settings/settings_mobile_controls_view.h"
#include "frontend/settings/settings_server_view.h"
#include "frontend/settings/settings_sound_view.h"
#include "frontend/settings/settings_tilt_five_view.h"
#include "frontend/settings/settings_view.h"
#include "multiplayer/custom/custom_match_lobby_view.h"

namespace fizzwick {
namespace {

// Holds no state of its own: the flag stays in MainView, and this passes it on.
class MainViewCustomMatchMenu final : public CustomMatchMenu {
public:
    bool CreatingCustomMatchWithLocalPlayers() const override {
        // The view is looked up at each call, not kept from construction, so InstallFrontend can
        // run before there is a main view. By the time somebody asks, the view has to exist, since
        // the result is used unchecked.
        return GetView<MainView>(Layer::Main)->CreatingCustomMatchWithLocalPlayers;
    }
};

}  // namespace

void InstallFrontend(App& app) {
    app.Provide<CustomMatchMenu>(std::make_shared<MainViewCustomMatchMenu>());
    ComponentRegistry& components = app.Components();
    components.Add<MainView, LocalMultiPlayerComponent, ModeView, ModeButton, ButtonBig, PlayButton>();
    components.Add<SettingsView, SettingsSoundView, SettingsGraphicsView, SettingsServerView, RegionSetButton,
                   SettingsControlsView, BindingEntry, SettingsMobileControlsView, SettingsTiltFiveView>();
}

}  // namespace fizzwick
