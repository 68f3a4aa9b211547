/*
 * Turns season points into places on the reward track; each cost counts from the reward before it,
 * so both walks subtract as they go.
 */
#include "progression/season/season_track.h"

namespace fizzwick {

int CountReachedRewards(const services::PlayerSeasonData& season) {
    int left = season.currentSeasonPoints;
    int reached = 0;
    for (const services::SeasonReward& reward : season.rewards) {
        // Costs of 10, 20 and 30 with 35 points leave 25, 5 and -25, so 2 are reached.
        left -= reward.neededSeasonPoints;
        if (left < 0) break;
        ++reached;
    }
    return reached;
}

float TrackProgress(const services::PlayerSeasonData& season) {
    int left = season.currentSeasonPoints;
    float steps = 0;
    for (const services::SeasonReward& reward : season.rewards) {
        if (left <= 0) break;
        const int needed = reward.neededSeasonPoints;
        // The same 35 points give 1 + 1 + 5/30 steps, about 0.72 of the track.
        steps += left >= needed ? 1 : static_cast<float>(left) / static_cast<float>(needed);
        left -= needed;
    }
    return season.rewards.empty() ? 0 : steps / static_cast<float>(season.rewards.size());
}

int ReachedSeasonBot(const services::SeasonLayerConfig& config, int seasonPoints) {
    services::SeasonBotConfig best{-1, -1};
    for (const services::SeasonBotConfig& bot : config.SeasonBotConfigs) {
        // On equal points the later bot wins.
        if (best.SeasonPoints <= bot.SeasonPoints && bot.SeasonPoints <= seasonPoints) best = bot;
    }
    return best.BotId;
}

}  // namespace fizzwick
