// What a match leads to: its report and rewards, the statistics, and the quests that those measure.

#include "backend/gateway_test.h"
#include "drive/online_games.h"
#include "framework/config/config.h"
#include "match/session/entity_view_registry.h"
#include "match/session/session_runner.h"
#include "progression/economy_test.h"
#include "progression/results/match_rewards.h"
#include "progression/statistics/player_statistics.h"
#include "server/progression/levels.h"

namespace fizzwick {
namespace {

using services::PlayerProgress;

// Plays the end of a match without playing the match: the helpers raise the events by which the
// simulation tells of a finished round, then watch what the rewards screen, the counts and the
// list of server calls make of them.
struct AfterAMatch : GatewayTest {
    /// Alone in the arena, and long enough after the last for the server to believe its report.
    void StartMatch() {
        game.Skip(60);
        game.StartMatch("workshop", GameMode::Brawl, [](RuntimeConfig& rules) { rules.EnableBots = false; });
    }

    // Player 0 wins the round whether or not it ends the match. The kills are the running total of
    // the match, not those of the round alone, so a later round must pass at least as many as the
    // one before.
    static void FinishRound(bool gameOver, int kills) {
        Simulation::EventRoundFinished e;
        e.GameOver = gameOver;
        e.Winner = 0;
        e.ScoreContainer.Data(0).KillCount = kills;
        SimulationEvent<Simulation::EventRoundFinished>().Raise(e);
    }

    // Ends the session first and lets one frame pass before the screen is asked for, as a player
    // would come to it after leaving the arena.
    void OpenRewards() {
        SessionRunner::ShutdownAll();
        game.Frame();
        ShowLayer(Layer::LevelProgress, 0);
    }

    /// Every try of the report fails while no screen shows it; the answers are then left to the server again.
    void WinAMatchWhoseReportFailsUnseen() {
        StartMatch();
        // The failure must be in place before the round ends, because the report goes out on that
        // event and not when the screen opens.
        Fail("ProcessMatchResult");
        game.Allow("Uploading match results failed");
        FinishRound(true, 2);
        Settle();
        // One report is tried four times in all before it is given up. A failed ASSERT leaves only
        // this helper, which is why its callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(Calls("ProcessMatchResult"), 4);
        replies.clear();
    }

    void AwaitCountUp() {
        // The screen keeps its OkButton locked while the bar is still counting, so the button's
        // state tells when the shown progress is final.
        ASSERT_TRUE(game.RunUntil(
            [] { return FindNode("LevelProgress")->FindBelow("OkButton")->Get<Button>()->IsInteractable(); }, 20));
    }

    void ExpectTheServersProgress() {
        // A copy, because the restart reads the account again and the comparison needs what the
        // client had reckoned before that. Comparing the JSON text covers every field that is
        // written, not just level and XP.
        const PlayerProgress shown = Gateway().Progress;
        Restart();
        EXPECT_EQ(WriteJson(shown), WriteJson(Gateway().Progress));
    }

    // Counts every try under that name since the test began, the failed ones included. Clearing
    // the replies does not reset it.
    int Calls(const std::string& name) const { return static_cast<int>(std::ranges::count(calls, name)); }
    static int Stat(PlayerStat stat) { return PlayerStatistics::Instance()->GetIntValue(stat); }

    void SendStatistics() {
        // Leaving the room is what makes the statistics go out; the test then waits for the
        // answers.
        Events::Instance()->FireOnRoomLeft();
        Settle();
    }
};

TEST(MatchRewards, AreReckonedAsTheServerDoes) {
    const services::PostGameReward reward{.RankXP = {50, 30, 10}, .RankSP = {9}, .KillXP = 5};
    // First place pays 50 and three kills 3 * 5 = 15, together 65, which doubled makes 130. In the
    // next case rank 5 lies past the end of the table and the negative kills take nothing away, so
    // the sum is 0. A rank below 1 likewise pays nothing, and only the 5 for one kill remain.
    EXPECT_EQ(XpOf(ReckonRewards(reward, 1, 3, 2, 1)), 130);
    EXPECT_EQ(XpOf(ReckonRewards(reward, 5, -2, 1, 1)), 0);
    EXPECT_EQ(XpOf(ReckonRewards(reward, -10, 1, 1, 1)), 5);
    // Halves go to the even neighbour: 1.5 becomes 2, and 2.5 becomes 2 as well. With no ranks to
    // average, the second argument is the answer.
    EXPECT_EQ(AverageRank({1, 2}, 0), 2);
    EXPECT_EQ(AverageRank({2, 3}, 0), 2);
    EXPECT_EQ(AverageRank({}, 3), 3);
}

TEST(MatchRewards, TheHighestLevelEndsTheLevelUps) {
    // Level 2 costs 50 XP and level 3 another 90. From 1000 XP the loop leaves 950, then 860, and
    // as no level follows the third, that rest is dropped to 0.
    const services::XPBalancing levels{{{2, 50}, {3, 90}}};
    PlayerProgress progress{.CurrentLevel = 1, .TotalXP = 1000, .NextLevelXP = 50};
    while (IsLevelUpDue(progress, levels)) LevelUp(progress, levels);
    EXPECT_EQ(progress.CurrentLevel, 3);
    EXPECT_EQ(progress.TotalXP, 0);
    // A need of 0 means that no level-up is due, although 0 XP would meet it.
    EXPECT_FALSE(IsLevelUpDue({.CurrentLevel = 1, .NextLevelXP = 0}, levels));
}

// A shared server credits a match on this device only as it plays the replay, and only under the name that it gave the
// match's start.
TEST(OnASharedServer, AMatchOnTheDeviceIsCreditedFromItsReplay) {
    OnlineGames games({}, true);
    OnlineGame& game = games.AddPlayer();
    game.StartMatch("workshop", GameMode::Brawl);
    game.LoseMatch();
    game.Run(3);
    PlayFabManager& backend = game.Get<PlayFabManager>();
    const Lifetime waiting;
    std::optional<bool> read;
    ASSERT_TRUE(game.RunUntil([&] {
        // The progress is asked for only once no request is pending, so that it comes after the
        // match's own calls. Asked sooner, it could answer with the state before the credit.
        if (PlayFabManager::Client().Pending() > 0) return false;
        if (!read) backend.GetPlayerProgress({&waiting, [&](bool done) { read = done; }});
        return read.has_value();
    }));
    // The wait above proves only that an answer came; this is whether the read succeeded.
    EXPECT_TRUE(*read);
    EXPECT_GT(backend.Progress.TotalXP, 0);
}

TEST_F(AfterAMatch, TheBarEndsOnTheServersProgressAcrossSeveralLevels) {
    StartMatch();
    // An odd amount, at two XP a step.
    FinishRound(true, 19);
    OpenRewards();
    AwaitCountUp();
    EXPECT_EQ(Calls("ProcessMatchResult"), 1);
    // Levels are shown with two digits, so this is level 3, and the bar has had to fill and start
    // anew on its way there.
    game.Expect("03");
    ExpectTheServersProgress();
}

TEST_F(AfterAMatch, ALevelUpOpensItsBoxCardByCard) {
    StartMatch();
    FinishRound(true, 19);
    OpenRewards();
    AwaitCountUp();
    game.Click("Buttons/OkButton");
    game.Wait("LootView");
    game.Click("Actions/Open");
    int cards = 0;
    // The number of cards is left open. The limit of 10 only keeps the loop from running for ever
    // if the menu never comes, in which case the wait below fails.
    while (!IsShown(Layer::Main) && cards < 10) {
        game.Click("Actions/Next");
        game.Run(1);
        ++cards;
    }
    game.Wait("Main");
    EXPECT_GT(cards, 0);
    // One call brings the whole box; the clicks on Next merely turn its cards.
    EXPECT_EQ(Calls("OpenLootBox"), 1);
}

TEST_F(AfterAMatch, AWatchedAdDoublesTheXpOnceAndTheServerAgrees) {
    game.Options().host.platform = Platform::Android;
    StartMatch();
    // Not enough, doubled, for a second level.
    FinishRound(true, 0);
    OpenRewards();
    AwaitCountUp();
    // TotalXP counts within the current level and falls when one is gained. The test can therefore
    // compare it before and after only because the doubled amount stays short of the next level.
    const int earned = Gateway().Progress.TotalXP;
    game.Click("Buttons/DoubleXpButton");
    // The OkButton is already unlocked from the first count-up, so waiting for it alone could end
    // before the ad has. The server call marks the start of the second count.
    ASSERT_TRUE(game.RunUntil([this] { return Calls("RequestRewardedAdXp") == 1; }, 60));
    AwaitCountUp();
    EXPECT_FALSE(FindNode("LevelProgress")->FindBelow("DoubleXpButton")->Get<Button>()->IsInteractable());
    EXPECT_GT(Gateway().Progress.TotalXP, earned);
    ExpectTheServersProgress();
}

// Builds on EconomyTest for the sake of EditAccount, and so raises the end of the match by itself
// instead of through AfterAMatch.
struct AtTheTop : EconomyTest {};

TEST_F(AtTheTop, AWinIntoTheHighestLevelEndsTheBarThereAsTheServerDoes) {
    // Ten XP short of the highest level.
    EditAccount([](server::Player& player) {
        // Each row holds the cost of one level, so their sum reaches the top and ten less stops
        // just before it. With rows of 50 and 90 this would give 130: level 2, with 80 of the 90
        // needed.
        int xp = -10;
        for (const services::XPLevel& row : player.content.levels.XPLevels) xp += row.XP;
        server::AddXp(player, xp);
    });
    // The account was changed on the server, so the client has to sign in again to see it.
    game.Stop();
    game.SignIn();
    const int top = Gateway().Data.XPBalancing.MaxLevel();
    ASSERT_EQ(Gateway().Progress.CurrentLevel, top - 1);

    game.Skip(60);
    game.StartMatch("workshop", GameMode::Brawl, [](RuntimeConfig& rules) { rules.EnableBots = false; });
    Simulation::EventRoundFinished won;
    won.GameOver = true;
    won.Winner = 0;
    won.ScoreContainer.Data(0).KillCount = 4;
    SimulationEvent<Simulation::EventRoundFinished>().Raise(won);
    SessionRunner::ShutdownAll();
    game.Frame();
    ShowLayer(Layer::LevelProgress, 0);
    ASSERT_TRUE(game.RunUntil(
        [] { return FindNode("LevelProgress")->FindBelow("OkButton")->Get<Button>()->IsInteractable(); }, 20));
    game.Expect("Max level");
    game.Expect(fmt::format("{:02}", top));
    EXPECT_FALSE(FindNode("LevelProgress")->FindBelow("DoubleXpButton")->Get<Button>()->IsInteractable());

    const std::string shown = WriteJson(Gateway().Progress);
    game.Click("Buttons/OkButton");
    game.Wait("Main");
    // Other level-ups lead to a loot box from here; reaching the highest level goes straight to
    // the menu.
    game.Gone("LootView");
    game.Stop();
    game.SignIn();
    EXPECT_EQ(shown, WriteJson(Gateway().Progress));
}

TEST_F(AfterAMatch, AMatchWithDrawnRoundsIsReportedWithThemAndPaid) {
    StartMatch();
    const std::string before = WriteJson(Gateway().Progress);
    Simulation::EventRoundFinished draw;
    draw.Draw = true;
    // Draws and kills are both running totals. The second draw raises the count to 2 while the one
    // kill stays the same kill.
    draw.DrawCount = 1;
    draw.ScoreContainer.Data(0).KillCount = 1;
    SimulationEvent<Simulation::EventRoundFinished>().Raise(draw);
    draw.DrawCount = 2;
    SimulationEvent<Simulation::EventRoundFinished>().Raise(draw);

    // Copied from the last draw, so that the closing event still carries DrawCount 2. Only the
    // draw flag, the winner and the kills change.
    Simulation::EventRoundFinished won = draw;
    won.Draw = false;
    won.GameOver = true;
    won.Winner = 0;
    won.ScoreContainer.Data(0).KillCount = 3;
    SimulationEvent<Simulation::EventRoundFinished>().Raise(won);
    OpenRewards();
    AwaitCountUp();
    EXPECT_EQ(Calls("ProcessMatchResult"), 1);
    game.Expect("Knock-outs");
    EXPECT_NE(WriteJson(Gateway().Progress), before);
    ExpectTheServersProgress();
}

TEST_F(AfterAMatch, ARematchKeepsItsXpAndLeavesNothingForTheNextReport) {
    StartMatch();
    FinishRound(true, 2);
    // Lets the first report be answered before the rematch starts, so that the two calls counted
    // below belong to one match each.
    Settle();
    StartMatch();
    Events::Instance()->FireOnPlayerDied(4, 0);
    OpenRewards();
    AwaitCountUp();
    EXPECT_EQ(Calls("ProcessMatchResult"), 2);
    // The rematch ended without a knock-out. If the line showed, the two from the first match
    // would have leaked into the second report.
    game.ExpectAbsent("Knock-outs");
    ExpectTheServersProgress();
}

TEST_F(AfterAMatch, FourFailedReportsLeadToTheMenuAndGrantNothing) {
    StartMatch();
    Fail("ProcessMatchResult");
    game.Allow("Uploading match results failed");
    // No round is finished here: the player dies and leaves, and that too must be reported.
    Events::Instance()->FireOnPlayerDied(2, 0);
    OpenRewards();
    game.Wait("InfoBox");
    game.Wait("Main");
    game.Gone("LevelProgress");
    // The first try and three more; after the fourth the player is told and sent back to the menu.
    EXPECT_EQ(Calls("ProcessMatchResult"), 4);
    EXPECT_EQ(Gateway().Progress.TotalXP, 0);
}

TEST_F(AfterAMatch, AReportThatFailedUnseenIsTriedAgainWhenTheScreenOpens) {
    ASSERT_NO_FATAL_FAILURE(WinAMatchWhoseReportFailsUnseen());
    OpenRewards();
    AwaitCountUp();
    // Four tries failed unseen, and opening the screen adds one that succeeds. The match's result
    // must have been kept until then, as its knock-outs are still shown.
    EXPECT_EQ(Calls("ProcessMatchResult"), 5);
    game.Expect("Knock-outs");
    EXPECT_GT(Gateway().Progress.CurrentLevel, 1);
    ExpectTheServersProgress();
}

TEST_F(AfterAMatch, AReportUnderWayIsNotSentTwiceAfterAnEarlierMatchsReportFailed) {
    ASSERT_NO_FATAL_FAILURE(WinAMatchWhoseReportFailsUnseen());
    StartMatch();
    FinishRound(true, 2);
    // The steps of OpenRewards without its frame, so that the screen opens while the second report
    // is still under way.
    SessionRunner::ShutdownAll();
    ShowLayer(Layer::LevelProgress, 0);
    AwaitCountUp();
    // Four failed tries for the first match and a single one for the second. The earlier failure
    // must not make the screen send the running report again.
    EXPECT_EQ(Calls("ProcessMatchResult"), 5);
    ExpectTheServersProgress();
}

TEST_F(AfterAMatch, KillsCountOnceAndTheCountsOutlastARestart) {
    StartMatch();
    game.AwaitRound();
    game.PressKey(Key::Space);
    game.Run(0.2);
    FinishRound(false, 2);
    // The events give totals of 2, 3, 3 and 5 kills. Only the increase may be counted each time,
    // which makes 5; adding them up would make 13.
    Events::Instance()->FireOnPlayerDied(3, 3);
    FinishRound(false, 3);
    FinishRound(true, 5);
    SendStatistics();
    // From here on the counts are those that the server has kept, not what this session
    // remembered.
    Restart();
    Settle();
    EXPECT_EQ(Stat(PlayerStat::BombsPlaced), 1);
    EXPECT_EQ(Stat(PlayerStat::FizzwickKilled), 5);
    EXPECT_EQ(Stat(PlayerStat::Deaths), 1);
    EXPECT_EQ(Stat(PlayerStat::MatchesWon), 1);
    EXPECT_EQ(Stat(PlayerStat::Finished3rd), 2);
}

TEST_F(AfterAMatch, StatisticsThatCouldNotBeReadAreNotOverwritten) {
    OpenMainMenu();
    PlayerStatistics::Instance()->IncreaseStat(PlayerStat::Deaths, 7);
    SendStatistics();

    // Raising OnPlayerInitialized makes the statistics be read anew, and this read fails. The
    // counts in memory are then dropped to 0.
    Fail("GetUserData");
    Gateway().OnPlayerInitialized.Raise();
    Settle();
    EXPECT_EQ(Stat(PlayerStat::Deaths), 0) << "another account must not inherit them";
    replies.clear();
    SendStatistics();
    // Still only the write from before the failure. Sending zeros that were never read would have
    // replaced the stored 7; instead the counts are read again.
    EXPECT_EQ(Calls("AddPlayerStatsToTitleData"), 1);
    EXPECT_EQ(Stat(PlayerStat::Deaths), 7);
}

TEST_F(AfterAMatch, OfflineTheCountsStayAsTheyAreWhenThePlayerIsReady) {
    OpenMainMenu();
    PlayerStatistics::Instance()->IncreaseStat(PlayerStat::Deaths, 7);
    // Offline there is nothing to read the counts from, so the same event that dropped them in the
    // test above must leave them alone.
    Gateway().IsOfflineMode = true;
    Gateway().OnPlayerInitialized.Raise();
    Settle();
    Gateway().IsOfflineMode = false;
    EXPECT_EQ(Stat(PlayerStat::Deaths), 7);
}

TEST_F(AfterAMatch, EveryAbilityUsedCountsEvenOneWithoutItsAsset) {
    using namespace Simulation;
    StartMatch();
    game.AwaitRound();
    game.Allow("does not trigger a stats event");
    // The robot's looks play only the simulation's own abilities; the count is what this tries.
    const EntityRefVuzoraVad man = CurrentFrame().FindBomberOf(0)->EntityRef();
    EntityViewRegistry::Instance()->Find(man)->GetNode().DestroyNow();
    // All three raise the general count, the last one included, though no asset has its name. Only
    // the first also counts as a ghost ability.
    for (const AssetRefAbilityData ability : std::initializer_list<AssetRefAbilityData>{
             kGhostAbility, kDummyAbility, AssetRefAbilityData("lost-ability")}) {
        SimulationEvent<EventAbilityActivated>().Raise({{}, ability, man});
    }
    EXPECT_EQ(Stat(PlayerStat::AbilitiesUsed), 3);
    EXPECT_EQ(Stat(PlayerStat::GhostAbilitiesUsed), 1);
}

TEST_F(AfterAMatch, FinishedQuestsAreCollectedAndTheirCoinsBuyASlot) {
    OpenMainMenu();
    const auto finishAllQuests = [this] {
        // Raises every statistic, so that the quests are finished whichever ones they measure.
        for (const EnumMember& stat : EnumMembers<PlayerStat>()) {
            PlayerStatistics::Instance()->IncreaseStat(static_cast<PlayerStat>(stat.value), 1000);
        }
        SendStatistics();
    };
    const auto collectRows = [this](int count) {
        // The same path is clicked each time, so the pause has to be long enough for a collected
        // row to make way for the next.
        for (int i = 0; i < count; ++i) {
            game.Click("QuestListTransform/Quest(Clone)");
            game.Run(1.5);
        }
    };
    const auto reopenList = [this] {
        game.PressKey(Key::Escape);
        game.Wait("Main");
        game.Run(1);
        game.Click("AllQuests");
        game.Run(1);
    };

    game.Click("AllQuests");
    game.Click("Locked(Clone)");
    game.Click("ConfirmButton");
    game.Click("PositiveButton");
    // The lack of coins is noticed on the device, before the server is asked.
    EXPECT_EQ(Calls("UnlockQuestSlot"), 0) << "a new player has no coins";

    finishAllQuests();
    game.Click("BackButton");
    Refuse("redeemQuest");
    game.Click("RedeemButton");
    game.Expect("That did not work");
    replies.clear();
    game.Click("RedeemButton");
    game.Expect("New quest in");
    game.Click("AllQuests");
    // A refusal says so, and the quest may be collected again.
    Refuse("redeemQuest");
    game.Allow("Couldn't redeem quest");
    game.Click("QuestListTransform/Quest(Clone)");
    game.Expect("That did not work");
    replies.clear();
    // One quest was collected from the menu, so two of the three are left here.
    collectRows(2);
    // Only the start of the countdown is matched, as the last digits depend on how long the clicks
    // took.
    game.Expect("20:5");
    EXPECT_GT(Gateway().SeasonData->currentSeasonPoints, 0);

    // The next day fills the slots again.
    game.Skip(86400);
    reopenList();
    game.ExpectAbsent("New quest in");
    // The new quests start without progress, so the statistics have to rise once more before they
    // can be collected.
    finishAllQuests();
    reopenList();
    collectRows(3);

    Refuse("UnlockQuestSlot");
    game.Click("Locked(Clone)");
    game.Click("ConfirmButton");
    game.Expect("That did not work");
    Settle();
    // A refused purchase must leave the number of slots as it was; the same clicks succeed once
    // the refusal is lifted.
    EXPECT_EQ(Gateway().UnlockedQuestSlots, 3);
    replies.clear();
    game.Click("Locked(Clone)");
    game.Click("ConfirmButton");
    Settle();
    EXPECT_EQ(Gateway().UnlockedQuestSlots, 4);
    game.Expect("0/");
}

}  // namespace
}  // namespace fizzwick
