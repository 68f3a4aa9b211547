/*
 * Tests the season: first the plain reckoning of the reward track and the season's bot, then the
 * screen on which rewards are claimed and an ad earns an XP boost. The screen tests set the
 * account or the gateway's season data before they open the view, which shows what it finds there.
 */
#include "progression/economy_test.h"
#include "progression/season/season_track.h"
#include "server/progression/seasons.h"

namespace fizzwick {
namespace {

TEST(SeasonTrack, RewardsAreEvenlySpacedWhateverTheyNeed) {
    services::PlayerSeasonData season;
    EXPECT_EQ(TrackProgress(season), 0);
    // Each number is what one reward needs on top of those before it, so they are reached at 100,
    // 250 and 500 points. At 300 points two are reached and 50 of the next 250 are done, which
    // makes 2.2 steps of 3. Beyond 500 the track stays full.
    for (const int needed : {100, 150, 250}) season.rewards.push_back({0, needed, true, {}});

    struct Case {
        int points;
        int reached;
        float steps;
    };
    for (const auto [points, reached, steps] :
         {Case{0, 0, 0}, {50, 0, 0.5f}, {250, 2, 2}, {300, 2, 2.2f}, {900, 3, 3}}) {
        season.currentSeasonPoints = points;
        EXPECT_EQ(CountReachedRewards(season), reached) << points;
        EXPECT_FLOAT_EQ(TrackProgress(season), steps / 3) << points;
    }
}

TEST(SeasonTrack, TheBotIsTheDearestThatWasReached) {
    const services::SeasonLayerConfig bots{{{2, 500}, {1, 10}, {3, 500}, {4, 900}}};
    // The pairs are bot and price, in no order. Nothing costs 0, so -1 means none; at 500 points
    // bots 2 and 3 tie and the later one is taken.
    EXPECT_EQ(ReachedSeasonBot(bots, 0), -1);
    EXPECT_EQ(ReachedSeasonBot(bots, 499), 1);
    EXPECT_EQ(ReachedSeasonBot(bots, 500), 3);
}

class SeasonPass : public EconomyTest {
protected:
    void OpenSeason() { Open("Places/Season", "SeasonView"); }
};

TEST_F(SeasonPass, OnlyAReachedRewardIsClaimedAndOnlyOnce) {
    EditAccount([](server::Player& player) { server::AddSeasonPoints(player, 120); });
    OpenSeason();
    // The 120 points do not reach this reward, so the click must open nothing.
    game.Click("Claim#4");
    game.ExpectAbsent("Season reward");

    game.PressKey(Key::LeftArrow);
    game.PressKey(Key::Return);
    game.Expect("Season reward");
    game.PressKey(Key::Escape);
    game.ExpectAbsent("Season reward");

    game.PressKey(Key::Return);
    // A refusal says so, and the reward stays to be claimed.
    Refuse("RedeemSeasonReward");
    game.Allow("Season Reward Result is null");
    game.Click("Collect");
    game.Expect("That did not work");
    game.Expect("Season reward");
    replies.clear();
    game.Click("Collect");
    game.ExpectAbsent("Season reward");
    Settle();
    EXPECT_TRUE(Gateway().Inventory.Owns("Legs08"));
    // The reward is still in focus, but once claimed it no longer opens.
    game.PressKey(Key::Return);
    EXPECT_FALSE(game.Shows("Season reward"));
    game.PressKey(Key::Escape);
    game.Wait("Main");
}

TEST_F(SeasonPass, ItOpensWithoutASeasonAndWithAnEmptyReward) {
    // Emptied before the view opens, so that it has to draw a reward that holds nothing.
    Gateway().SeasonData->rewards.front().rewards.clear();
    OpenSeason();
    game.PressKey(Key::Escape);
    Gateway().SeasonData.reset();
    OpenSeason();
    game.ExpectAbsent("Season 20");
}

TEST_F(SeasonPass, AnAdEarnsABoostThatRunsOutEvenOutOfSight) {
    OpenSeason();
    game.Click("XP/WatchAd");
    game.Wait("DoubleXPowned");
    game.Expect("14:5");
    EXPECT_EQ(Gateway().Inventory.GetXPBoostMultiplier(), 2);
    game.Gone("DoubleXPowned", 4);
    game.PressKey(Key::Escape);
    game.Wait("Main");

    // The boost's time passes while the season view is closed, so its end cannot depend on that
    // view's countdown.
    game.Skip(24 * 60 * 60);
    OpenSeason();
    EXPECT_EQ(Gateway().Inventory.GetXPBoostMultiplier(), 1);
    game.PointAt("XP/WatchAd");
}

}  // namespace

}  // namespace fizzwick
