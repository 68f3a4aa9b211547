/*
 * Lists the component types of the match HUD and its screens in one place and hands them to the
 * app's registry in a single call; a new component class from these headers has to be added to
 * this list.
 */
#include "match/hud/install.h"

#include "engine/scene.h"
#include "match/hud/ability_widgets.h"
#include "match/hud/in_game_hud_view.h"
#include "match/hud/player_panels.h"
#include "match/hud/robot_widgets.h"
#include "match/screens/ladder_view.h"
#include "match/screens/match_over_view.h"
#include "match/screens/pause_view.h"
#include "match/screens/round_screens.h"

namespace fizzwick {

void InstallHud(App& app) {
    app.Components()
        .Add<InGameHUDView, KilledPlayerInfo, PlayerIngameView, LocalPlayerInGameView, RobotPortrait, CrownRow,
             FillCooldown, ButtonIconsToAbilities, AbilityItemView, DirectionIndicator, PauseView, YouDiedView,
             RoundOverView, MatchOverView, LadderView, LadderItemView>();
}

}  // namespace fizzwick
