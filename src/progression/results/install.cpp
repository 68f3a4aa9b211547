/*
 * Makes the components of the level progress, statistics and quest screens known to the app, and
 * supplies the match tallies from the player's statistics. The tallies are functions, not numbers,
 * so whoever reads them gets the count at that moment.
 */
#include "progression/results/install.h"

#include "backend/integrations/analytics/analytics_helper.h"
#include "engine/scene.h"
#include "progression/quests/quest_card.h"
#include "progression/quests/quest_view.h"
#include "progression/quests/quests_list_view.h"
#include "progression/results/level_progress_view.h"
#include "progression/results/xp_bonus.h"
#include "progression/statistics/player_statistics.h"
#include "progression/statistics/player_statistics_component.h"

namespace fizzwick {

void InstallResults(App& app) {
    app.Components()
        .Add<LevelProgressView, XPBonus, PlayerStatisticsComponent, QuestView, QuestComponent, QuestHandlerComponent,
             QuestTimerComponent, QuestsListView, QuestListItem, QuestListPlaceholder, QuestListTimer>();
    // Each function looks up the statistics instance when it is called, so none is needed at the
    // time of installing.
    app.Get<MatchTallies>() = {
        .bombsPlaced = [] { return PlayerStatistics::Instance()->GainedInThisMatch(PlayerStat::BombsPlaced); },
        .abilitiesUsed = [] { return PlayerStatistics::Instance()->GainedInThisMatch(PlayerStat::AbilitiesUsed); }};
}

}  // namespace fizzwick
