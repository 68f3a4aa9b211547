/*
 * Drives the backend's progression rules through one signed-in client: experience, levels,
 * ranking, abilities, quests, seasons and leaderboards. Most tests build a report with Match,
 * submit it through Play, and read the outcome back from the client's progress, balances and
 * statistics. Time comes from a clock that the tests move by hand, and it matters: reports sent
 * close together are taken for retries or refused. Where playing up to a state would take too
 * long, Edit changes the stored player directly.
 */
#include "server/backend/backend_rig.h"
#include "server/progression/leaderboards.h"
#include "server/progression/levels.h"
#include "server/progression/seasons.h"

namespace fizzwick::server {
namespace {

using namespace services;
using namespace std::chrono_literals;
using namespace testing;

class Progression : public BackendTest {
protected:
    /// The report that the game would send.
    MatchResult Match(int rank, int kills = 0, std::string mode = "Brawl", int multiplier = 1) {
        const PostGameReward& reward = GetContent().matchRewards.Brawl;
        // The sum must equal the server's own, since a report one point off is refused. First
        // place with four knock-outs under a double boost gives (60 + 4 * 5) * 2 = 160. The
        // brawl's rewards are used whatever the mode.
        const int xp = (RewardForPlace(reward.RankXP, rank) + kills * reward.KillXP) * multiplier;
        return {std::move(mode), xp, 4, 3, 0, kills, rank};
    }

    // The report travels as JSON text inside the parameter, not as a nested object.
    static Json Parameter(const MatchResult& match) { return With("matchResult", WriteJson(match)); }

    ProcessedMatchResult Play(const MatchResult& match) {
        // Without the pause, a report equal to the last would be answered as its retry, and a
        // different one refused.
        clock.Advance(2min);
        return game.Run<ProcessedMatchResult>("ProcessMatchResult", Parameter(match));
    }

    void EnterRankedMatch(uint64_t serial) {
        // The penalty belongs to the match the player is currently in, so the join has to come
        // first. The points are taken on entry and given back when that match is reported.
        backend->GetWorld().currentMatches.Join(game.id, serial);
        game.Run("AddRageQuitPenalty");
    }

    int Score(std::string statistic) {
        // With no player named, the board centres on the caller, and a limit of one leaves just
        // the caller's own row.
        return game.Call(GetLeaderboardAroundPlayer{std::move(statistic), {}, 1}).Leaderboard.at(0).StatValue;
    }

    void SendStat(const std::string& name, int value) {
        const StoredStats stats{{{value, name}}};
        game.Run("AddPlayerStatsToTitleData",
                 Json::Object({{"key", "PlayerStats"}, {"playerStats", WriteJson(stats)}}));
    }

    QuestInventory Quests() { return game.Run<QuestInventory>("GetQuestInventory"); }
    PlayerSeasonData Season() { return game.Run<PlayerSeasonData>("GetSeasonData"); }

    TestClient game = NewPlayer();
};

TEST_F(Progression, ANewPlayerWhoAlwaysLosesLevelsUpInTwoMatchesAndCanBuySomethingInFive) {
    for (int i = 0; i < 2; ++i) Play(Match(4));
    EXPECT_EQ(game.Progress().CurrentLevel, 2);
    for (int i = 0; i < 3; ++i) Play(Match(4));
    game.Run("OpenLootBox", With("nameContains", ""));
    // Each rotation is checked by itself, so a cheap item in one does not make up for another that
    // holds nothing affordable.
    for (const ShopRotation& rotation : GetContent().shop.ShopRotations) {
        EXPECT_TRUE(std::ranges::any_of(rotation.Items, [&](const std::string& id) {
            return FindAmount(GetContent().Item(id).VirtualCurrencyPrices, "GO") <= game.Balance("GO");
        })) << rotation.Id;
    }
}

TEST_F(Progression, AMatchPaysWhatTheGameReckonedAcrossSeveralLevels) {
    Give(game, "XP_Boost_01");
    Give(game, "SP_Boost_03");
    // The multiplier of 2 stands for the experience boost given above; without it the reported XP
    // would not match what the server reckons.
    const ProcessedMatchResult result = Play(Match(1, 4, "Brawl", 2));
    EXPECT_EQ(result.PositionBonus, 120);
    EXPECT_EQ(result.KillBonus, 40);
    EXPECT_EQ(result.SPBonus, 40);
    const PlayerProgress progress = game.Progress();
    // The 160 XP pay 50 for the first level and 90 for the second, which leaves 20 towards the 130
    // of the next.
    EXPECT_EQ(std::tie(progress.CurrentLevel, progress.TotalXP, progress.LastLevelXP, progress.NextLevelXP),
              std::tuple(3, 20, 90, 130));
    EXPECT_EQ(game.Count("LootBox"), 2);
    EXPECT_EQ(Season().currentSeasonPoints, 40);
    EXPECT_EQ(std::tuple(Score("Kills"), Score("Wins"), Score("WinsCurrentSeason")), std::tuple(4, 1, 1));

    // The advertisement may pay at most what the last match did, 120 + 40 = 160, and only once.
    // Those 160 on top of the 20 left over pass 130, hence level 4.
    EXPECT_EQ(game.Refuses("RequestRewardedAdXp", With("xp", 161)), ErrorCode::NotAllowed);
    game.Run("RequestRewardedAdXp", With("xp", 160));
    EXPECT_EQ(game.Refuses("RequestRewardedAdXp", With("xp", 160)), ErrorCode::NotAllowed);
    EXPECT_EQ(game.Progress().CurrentLevel, 4);
}

TEST_F(Progression, TheHighestLevelEarnsNoBoxAndNoMoreXp) {
    Edit(game, [](Player& player) { AddXp(player, 1'000'000); });
    const int highest = GetContent().levels.MaxLevel();
    EXPECT_GT(Play(Match(1)).SPBonus, 0);
    EXPECT_EQ(game.Progress().CurrentLevel, highest);
    EXPECT_EQ(game.Progress().TotalXP, 0);
    // Level 3 came with two boxes in the test above, one for each level gained. The top level
    // gives none, so the count is two below the level instead of one.
    EXPECT_EQ(game.Count("LootBox"), highest - 2);
}

TEST_F(Progression, ABoostThatRanOutJustNowStillCounts) {
    game.Run("GrantTemporaryXpBoost");
    // Play adds its own two minutes, so the report arrives 15 minutes and 10 seconds after the
    // grant and must still be paid double.
    clock.Advance(13min + 10s);
    EXPECT_EQ(Play(Match(1, 0, "Brawl", 2)).PositionBonus, 120);
}

TEST_F(Progression, AnImpossibleReportChangesNothingAndARepeatedOneNothingMore) {
    // Each entry spoils a report that would otherwise be accepted. The one with place 9 of 4 also
    // claims no XP, so that the place has to be what gives it away.
    const std::function<void(MatchResult&)> forgeries[] = {[](MatchResult& m) { m.XP += 1; },
                                                           [](MatchResult& m) { m.XP = -1; },
                                                           [](MatchResult& m) { m.KillCount = 500; },
                                                           [](MatchResult& m) { m.KillCount = -1; },
                                                           [](MatchResult& m) { m = {"Brawl", 0, 4, 3, 0, 0, 9}; },
                                                           [](MatchResult& m) { m.PlayerCount = 0; },
                                                           [](MatchResult& m) { m.WinsRequired = INT_MAX; },
                                                           [](MatchResult& m) { m.DrawCount = 9999; },
                                                           [](MatchResult& m) { m.GameMode = "Cheat"; }};
    for (const auto& forge : forgeries) {
        MatchResult match = Match(1);
        forge(match);
        EXPECT_EQ(game.Refuses("ProcessMatchResult", Parameter(match)), ErrorCode::NotAllowed) << WriteJson(match);
    }
    EXPECT_EQ(Score("Wins"), 0);

    const ProcessedMatchResult first = Play(Match(1));
    // No time has passed since the first report, so a different one cannot be another match. The
    // identical one twelve seconds later gets the first answer back word for word and adds no win.
    EXPECT_EQ(game.Refuses("ProcessMatchResult", Parameter(Match(2))), ErrorCode::NotAllowed);
    clock.Advance(12s);
    EXPECT_EQ(game.Run("ProcessMatchResult", Parameter(Match(1))), ToJson(first));
    EXPECT_EQ(Score("Wins"), 1);
    // A negative place is accepted, unlike one beyond the number of players, but earns nothing.
    EXPECT_EQ(Play(Match(-10)).PositionBonus, 0);
    EXPECT_EQ(Play({.GameMode = "Quickplay", .Rank = 1}).SPBonus, 0);
}

TEST_F(Progression, LeavingARankedMatchCostsPointsOnceAndFinishingOneDoesNot) {
    Give(game, "RP", 110);
    EnterRankedMatch(1);
    // Entering the same match twice is charged once: 110 - 20 = 90. Finishing second then returns
    // the 20 and adds 12, which makes 122.
    EnterRankedMatch(1);
    EXPECT_EQ(Score("RankingPoints"), 90);
    EXPECT_FALSE(Play(Match(2, 0, "Ranked")).DidRankUp) << "the penalty's dip below the step is no tier lost";
    EXPECT_EQ(Score("RankingPoints"), 122);

    EnterRankedMatch(2);
    // This finish gives back the 20 taken on entry and then loses 20, so the score stays at 102.
    EXPECT_EQ(Play(Match(-1, 0, "Ranked")).RankingPoints, -20);
    // Match 3 is left without a report and its 20 are lost, 102 to 82. Match 4 takes it to 62, and
    // the win returns 20 and adds 30, which makes 112.
    EnterRankedMatch(3);
    EnterRankedMatch(4);
    const ProcessedMatchResult win = Play(Match(1, 0, "Ranked"));
    EXPECT_EQ(Score("RankingPoints"), 122 - 20 - 20 + 30);
    EXPECT_EQ(win.RankingPoints, 30);
    EXPECT_TRUE(win.DidRankUp);
    Play(Match(1, 0, "Ranked"));
    EXPECT_EQ(Score("Wins"), 1) << "the same report for the same match, however late";
    EXPECT_TRUE(game.Run<bool>("CheckIfPlayerHasTag", "RankUp"));
}

TEST_F(Progression, AnUpgradeNeedsItsTurnItsLevelAndItsCores) {
    // Yields the error code of a refused upgrade, or nothing when it went through.
    const auto upgrade = [&](const char* guid, int level) {
        return game.Refuses("UpgradeAbility", With("request", WriteJson(AbilityUpgradeRequest{guid, level})));
    };
    EXPECT_THAT(game.Progress().AbilityData, AllOf(SizeIs(8), Each(Field(&AbilityData::Level, 0))));
    EXPECT_EQ(upgrade("dummy-ability", 1), ErrorCode::NotFound);
    EXPECT_EQ(upgrade("ghost-ability", 1), ErrorCode::NotAllowed);
    EXPECT_EQ(upgrade("stun-ability", 1), std::nullopt);
    // No ability is above level 1 yet, so there is nothing to reset.
    EXPECT_EQ(game.Refuses("Reskill"), ErrorCode::NotAllowed);
    // Lifts the player's level out of the way, so that the refusals below come from the order of
    // levels and then from the missing cores.
    Edit(game, [](Player& player) { AddXp(player, 5000); });
    EXPECT_EQ(upgrade("stun-ability", 1), ErrorCode::NotAllowed);
    EXPECT_EQ(upgrade("stun-ability", 3), ErrorCode::NotAllowed);
    EXPECT_EQ(upgrade("stun-ability", 2), ErrorCode::InsufficientFunds);
    // These five need not be the whole price: the upgrade takes the balance to zero, and the reset
    // further down hands back ten.
    Give(game, "AU", 5);
    EXPECT_EQ(upgrade("stun-ability", 2), std::nullopt);
    EXPECT_EQ(game.Balance("AU"), 0);

    const int coins = game.Balance("GO");
    game.Run("Reskill", With("IsSwitch", false));
    // A reset returns the ability to level 1, not to the 0 it began with.
    EXPECT_EQ(game.Progress().GetAbilityData("stun-ability")->Level, 1);
    EXPECT_EQ(game.Balance("GO"), coins - GetContent().prices.ResetAbilitiesPrice);
    EXPECT_EQ(game.Balance("AU"), 10);
}

TEST_F(Progression, AQuestCountsFromItsStartPaysOnceAndIsReplacedAtNine) {
    const Quest quest = Quests().questList.front();
    const auto redeem = [&] { return game.Run<bool>("redeemQuest", With("questName", quest.name)); };
    SendStat(quest.playerStatString, quest.targetValue - 1);
    EXPECT_THAT(Quests().questList.front().progress, AllOf(Gt(0), Lt(1)));
    EXPECT_FALSE(redeem());
    SendStat(quest.playerStatString, quest.targetValue + 7);
    // Progress is clipped at the target, so the surplus of 7 does not show.
    EXPECT_EQ(Quests().questList.front().currentValue, quest.targetValue);
    EXPECT_TRUE(redeem());
    EXPECT_FALSE(redeem());
    EXPECT_EQ(Season().currentSeasonPoints, quest.seasonPoints);

    // The redeemed quest leaves its slot empty until a set moment, 21 hours on here. One second
    // earlier the list still holds two.
    clock.Advance(21h - 1s);
    EXPECT_THAT(Quests().questList, SizeIs(2));
    clock.Advance(1s);
    EXPECT_THAT(Quests().questList, SizeIs(3));

    Give(game, "GO", 5000);
    for (int slots = 4; slots <= 8; ++slots) {
        const std::string oldLast = Quests().questList.back().name;
        game.Run("UnlockQuestSlot");
        EXPECT_EQ(Quests().questSlots, slots);
        // A new quest is appended, which moves the former last to second from the end: with 4
        // slots, index 2.
        EXPECT_EQ(Quests().questList.at(slots - 2).name, oldLast);
    }
    // Eight slots are the limit, and the code is NotAllowed, so it is not a lack of coins that
    // stops the unlock.
    EXPECT_EQ(game.Refuses("UnlockQuestSlot"), ErrorCode::NotAllowed);

    const std::string unwanted = Quests().questList.front().name;
    game.Run("rerollQuest", With("questName", unwanted));
    std::set<std::string> names;
    for (const Quest& held : Quests().questList) {
        names.insert(held.name);
        // The redeemed quest is among those held again and also stands at 0, although its
        // statistic already passed the target: counting starts anew with each assignment.
        EXPECT_EQ(held.currentValue, 0) << held.name;
    }
    EXPECT_THAT(names, AllOf(SizeIs(8), Contains(quest.name), Not(Contains(unwanted))));
    EXPECT_EQ(game.Refuses("rerollQuest", With("questName", *names.begin())), ErrorCode::NotAllowed);
}

TEST_F(Progression, ASeasonPaysEachRewardOnceAndEndsWithABoxForTheRank) {
    const auto redeem = [&](int id) { return game.Refuses("RedeemSeasonReward", With("id", id)); };
    const auto earn = [&](int points) { Edit(game, [&](Player& player) { AddSeasonPoints(player, points); }); };
    // Reward 3 costs 120 points, so 119 fall one short and the next point opens it.
    earn(119);
    EXPECT_EQ(redeem(3), ErrorCode::NotAllowed);
    earn(1);
    EXPECT_EQ(redeem(3), std::nullopt);
    EXPECT_EQ(redeem(3), ErrorCode::NotAllowed);
    EXPECT_EQ(redeem(0), ErrorCode::NotFound);
    EXPECT_EQ(game.Count("Legs08"), 1);
    Give(game, "RP", 300);
    // Leaves one win on both the lifetime and the seasonal count, so that the end of the season
    // can be seen to clear only the second.
    Play(Match(1));

    const PlayerSeasonData ending = Season();
    EXPECT_THAT(ending.collectedRewardIds, ElementsAre(3));
    const auto ranked = ReadJson<RankedSeasonConfig>(game.Call(GetTitleData{}).Data.at("RankedSeasonConfig"));
    EXPECT_EQ(ranked.rankedEndingTimestamp, ending.endingTimestamp);
    // The clock stands exactly on the ending second, which already belongs to the next season.
    clock.SetNow(UtcTime(std::chrono::seconds(ending.endingTimestamp)));
    game.SignIn("device");
    EXPECT_EQ(Season().id, ending.id + 1);
    EXPECT_EQ(game.Count("RankLootBoxSilver"), 1);
    EXPECT_EQ(std::tuple(Score("RankingPoints"), Score("WinsCurrentSeason"), Score("Wins")), std::tuple(0, 0, 1));

    // The new season starts without the old points, so the reward has to be earned again. The item
    // is owned by then, and coins are paid in its place.
    EXPECT_EQ(redeem(3), ErrorCode::NotAllowed);
    earn(120);
    const int coins = game.Balance("GO");
    EXPECT_EQ(redeem(3), std::nullopt);
    EXPECT_EQ(game.Balance("GO"), coins + GetContent().season.coinsForOwnedReward);
}

TEST_F(Progression, LeaderboardsRankEarlierScoresHigherAndAlwaysHoldTheAskedPlayer) {
    std::vector<std::string> ids;
    for (const int kills : {9, 5, 5, 5, 1}) {
        TestClient rival = NewPlayer(fmt::format("rival {}", ids.size()));
        if (ids.empty()) rival.Call(UpdateUserTitleDisplayName{"Champion"});
        Edit(rival, [&](Player& player) { AddToStatistic(player, Statistic::Kills, kills); });
        ids.push_back(rival.id);
        // Gives each score a time of its own; the three rivals with 5 knock-outs are ranked by who
        // got there first.
        clock.Advance(1s);
    }
    // A limit of zero does not mean an empty board. The asking player has no knock-outs and is
    // absent from these five rows.
    const auto top = game.Call(GetLeaderboard{"Kills", 0, 0}).Leaderboard;
    ASSERT_THAT(top, SizeIs(5));
    EXPECT_EQ(top[0].DisplayName, "Champion");
    EXPECT_EQ(top[1].DisplayName, std::nullopt);
    for (int position = 0; position < 5; ++position) {
        EXPECT_EQ(top[position].PlayFabId, ids[position]);
        const auto around = game.Call(GetLeaderboardAroundPlayer{"Kills", ids[position], 1}).Leaderboard;
        EXPECT_THAT(around, ElementsAre(FieldsAre(ids[position], _, position, top[position].StatValue)));
    }
    EXPECT_THAT(game.Call(GetLeaderboard{"Kills", 3, 1}).Leaderboard, ElementsAre(FieldsAre(ids[3], _, 3, 5)));
    // Centred on the caller, who is listed at position 5 with a score of 0 despite being absent
    // from the plain board. Nobody follows, so three requested rows come back as two.
    EXPECT_THAT(game.Call(GetLeaderboardAroundPlayer{"Kills", {}, 3}).Leaderboard,
                ElementsAre(FieldsAre(ids[4], _, 4, 1), FieldsAre(game.id, _, 5, 0)));
}

}  // namespace
}  // namespace fizzwick::server
