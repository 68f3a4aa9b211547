/*
 * Adds the loot screen, its animation events and its card to the component registry.
 */
#include "progression/loot/install.h"

#include "engine/scene.h"
#include "progression/loot/loot_card.h"
#include "progression/loot/loot_view.h"

namespace fizzwick {

void InstallLoot(App& app) {
    app.Components().Add<LootView, LootViewAnimationEvents, LootCard>();
}

}  // namespace fizzwick
