/*
 * Registers eight component types with the app in one call, from the season view and its reward
 * track to the boosts panel; unlike InstallRobots, it provides no service object.
 */
#include "progression/season/install.h"

#include "engine/scene.h"
#include "progression/season/boosts_component.h"
#include "progression/season/season_reward_components.h"
#include "progression/season/season_reward_view.h"
#include "progression/season/season_texts.h"
#include "progression/season/season_view.h"

namespace fizzwick {

void InstallSeason(App& app) {
    app.Components()
        .Add<SeasonView, SeasonComponent, SeasonRewardButtonComponent, SeasonRewardLayerComponent, SeasonRewardView,
             SeasonTimer, BoostsComponent, DoubleXpOwnedView>();
}

}  // namespace fizzwick
