/*
 * Tracks a player's points and collected rewards for one season at a time. Reading, redeeming and
 * adding points all go through CurrentSeason, which swaps an outdated note for an empty one, so
 * points and uncollected rewards of the old season lapse at the first such call. The preview alone
 * bypasses it and stores nothing.
 */
#include "server/progression/seasons.h"

#include <algorithm>

#include "server/backend/routes.h"
#include "server/economy/inventory.h"
#include "server/progression/leaderboards.h"

namespace fizzwick::server {
namespace {

using namespace services;

struct SeasonNote {
    static constexpr std::string_view kKey = "season";

    int id = 0;
    int points = 0;
    std::vector<int> collected;

    void Members(JsonMembers& member) {
        member("id", id);
        member("points", points);
        member("collected", collected);
    }
};

/// A clock that was set back does not bring an old season's rewards back.
SeasonNote CurrentSeason(Player& player) {
    auto season = player.Load<SeasonNote>();
    SeasonNote current{.id = player.content.calendar.SeasonAt(player.now)};
    if (season.id >= current.id) return season;
    // Only the stored season is paid for: a player last seen in season 3 who returns in season 6
    // gets at most one box, for the rank in 3. Tiers count from 1, so tier 2 takes rankBoxes[1],
    // and 0 means no box.
    if (const int tier = RankTier(player, season.id))
        Inventory(player).Grant(player.content.season.rankBoxes[tier - 1]);
    player.Save(current);
    return current;
}

/// The points that reach the reward with this id, all before it included.
int PointsUpTo(const Content& content, int rewardId) {
    // If three rewards need 10, 20 and 30 points, reward 2 is reached at 30 and the whole track at
    // 60.
    int points = 0;
    for (const SeasonReward& reward : content.season.rewards)
        points += reward.id <= rewardId ? reward.neededSeasonPoints : 0;
    return points;
}

PlayerSeasonData Describe(const Content& content, const SeasonNote& season) {
    return {.id = season.id,
            .currentSeason = true,
            .initialized = true,
            .name = fmt::format("Season {}", season.id),
            .currentSeasonPoints = season.points,
            .maxSeasonPoints = PointsUpTo(content, static_cast<int>(content.season.rewards.size())),
            .startingTimestamp = static_cast<int>(content.calendar.StartOfSeason(season.id)),
            .endingTimestamp = static_cast<int>(content.calendar.StartOfSeason(season.id + 1)),
            .collectedRewardIds = season.collected,
            .rewards = content.season.rewards};
}

PlayerSeasonData ReadSeason(Player& player) {
    return Describe(player.content, CurrentSeason(player));
}

/// The coming season with half of its track reached, for trying the screens. Nothing of it is stored.
PlayerSeasonData PreviewNextSeason(Player& player) {
    PlayerSeasonData preview = Describe(player.content, {.id = player.content.calendar.SeasonAt(player.now) + 1});
    preview.currentSeason = false;
    preview.currentSeasonPoints = preview.maxSeasonPoints / 2;
    return preview;
}

PlayerSeasonData Redeem(CloudCall& call) {
    Player& player = call.player;
    const SeasonRules& rules = player.content.season;
    const int id = call.Argument<int>("id");
    SeasonNote season = CurrentSeason(player);
    // Reward ids must match their positions counted from 1, since id - 1 is the index used below.
    if (id < 1 || id > std::ssize(rules.rewards)) throw Refusal(ErrorCode::NotFound, "There is no such reward.");
    if (std::ranges::count(season.collected, id)) throw Refusal(ErrorCode::NotAllowed, "You already collected that.");
    // Points are a threshold and are not spent, so rewards within reach can be collected in any
    // order.
    if (season.points < PointsUpTo(player.content, id)) {
        throw Refusal(ErrorCode::NotAllowed, "You need more season points for that.");
    }
    Inventory inventory(player);
    for (const std::string& itemId : rules.rewards[id - 1].rewards) {
        // An empty result from Grant is paid in coins instead, once for each such item.
        if (inventory.Grant(itemId).empty()) inventory.Credit(kCoins, rules.coinsForOwnedReward);
    }
    season.collected.push_back(id);
    player.Save(season);
    return Describe(player.content, season);
}

}  // namespace

void EnterCurrentSeason(Player& player) {
    CurrentSeason(player);
}

void AddSeasonPoints(Player& player, int points) {
    // The season is moved on first, so that the points land in the new note and not in one about
    // to be replaced.
    SeasonNote season = CurrentSeason(player);
    season.points += points;
    player.Save(season);
}

void AddSeasonRoutes(Routes& routes) {
    routes.AddFunction("GetSeasonData", ReadSeason);
    routes.AddFunction("GetTestSeasonData", PreviewNextSeason);
    routes.AddFunction("RedeemSeasonReward", Redeem);
}

}  // namespace fizzwick::server
