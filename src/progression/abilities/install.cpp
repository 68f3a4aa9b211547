/*
 * Adds the component classes of the abilities folder to the app's component registry in a single
 * call.
 */
#include "progression/abilities/install.h"

#include "engine/scene.h"
#include "progression/abilities/ability_tree_view.h"
#include "progression/abilities/ability_unlock.h"
#include "progression/abilities/ability_upgrade_screen.h"
#include "progression/abilities/character_selection.h"
#include "progression/abilities/loadout_selection_view.h"
#include "progression/abilities/loadout_widgets.h"
#include "progression/abilities/main_view_ability_selection.h"

namespace fizzwick {

void InstallAbilities(App& app) {
    // The classes are passed as template arguments, so the header that declares each one has to be
    // included above.
    app.Components()
        .Add<AbilityTreeView, AbilityUnlock, AbilityUpgradeScreen, Stat, LoadoutSelectionView, MainViewAbilitySelection,
             LoadoutButton, LoadoutButtonUpdater, LoadoutInstantSelectComponent, AbilitiesSelector, Loadout,
             CharacterSelection>();
}

}  // namespace fizzwick
