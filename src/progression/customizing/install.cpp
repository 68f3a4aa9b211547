#include "progression/customizing/install.h"

#include "engine/scene.h"
#include "progression/customizing/body_part_menu_item.h"
#include "progression/customizing/customizing_navigation.h"
#include "progression/customizing/customizing_scroll_selection_component.h"
#include "progression/customizing/customizing_view.h"

namespace fizzwick {

void InstallCustomizing(App& app) {
    app.Components()
        .Add<CustomizingView, CustomizingNavigationComponent, CustomizingScrollSelectionComponent,
             CustomizingButtonController, BodyPartMenuItem>();
}

}  // namespace fizzwick
