/*
 * Connects the customizing screen to the app: it registers the components and hands the new
 * player's start a function that opens this screen in its first-show form.
 */
#include "progression/customizing/install.h"

#include "backend/gateway/first_screen.h"
#include "engine/scene.h"
#include "framework/framework.h"
#include "progression/customizing/body_part_menu_item.h"
#include "progression/customizing/customizing_navigation.h"
#include "progression/customizing/customizing_scroll_selection_component.h"
#include "progression/customizing/customizing_view.h"

namespace fizzwick {
namespace {

/// A new player makes a robot first, in the locker room.
bool ShowCustomizingToNewPlayer() {
    // False tells the caller that no screen was opened; nothing has been changed by then.
    if (!LayerManager::Instance()->GetLayerEntry(Layer::Customizing)) return false;
    const Ref<CustomizingView> view = GetView<CustomizingView>(Layer::Customizing);
    // Set before the layer is shown, because onShow reads it to choose the button text, welcome
    // layer and back button.
    view->NewlyCreatedFirstShow = true;
    ShowLayer(Layer::Customizing, 0);
    UIManager::Instance()->Switch(GameEnvironment::LockerRoom);
    view->NavigationComponent().PlayAnimToCustomize();
    return true;
}

}  // namespace

void InstallCustomizing(App& app) {
    app.Components()
        .Add<CustomizingView, CustomizingNavigationComponent, CustomizingScrollSelectionComponent,
             CustomizingButtonController, BodyPartMenuItem>();
    app.Get<NewPlayerScreen>().show = &ShowCustomizingToNewPlayer;
}

}  // namespace fizzwick
