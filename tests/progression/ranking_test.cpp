/*
 * Checks standings, tiers, podiums and ranked play, mostly on an account that is edited on the
 * embedded server. Score changes a statistic there and has the game read its data again,
 * ListRivals fixes the top list to two entries, and Rows turns the standings on screen into
 * strings to compare. Answers arrive later than the clicks that ask for them, so checks wait with
 * Settle or RunUntil. The layout tests project the podiums and the robot into pixels and compare
 * them with the panels at three screen sizes.
 */
#include "engine/render.h"
#include "engine/ui.h"
#include "framework/config/config.h"
#include "framework/net/realtime.h"
#include "match/session/session_runner.h"
#include "multiplayer/connection/photon_init_manager.h"
#include "progression/economy_test.h"
#include "progression/ranking/rank_element.h"
#include "progression/ranking/ranking_util.h"
#include "progression/robot/character_component.h"
#include "progression/robot/character_creator.h"
#include "server/progression/leaderboards.h"

namespace fizzwick {
namespace {

using server::Statistic;
using testing::ElementsAre;

TEST(ListExtensions, TheWindowIsCutOrFilledAtTheEnds) {
    // A reach of 1 around index 0 covers -1, 0 and 1. GetAround drops the place before the list,
    // while the other fills it with 0. Around index 7 the three places are all outside, so three
    // zeros come back.
    const std::vector<int> list = {1, 2, 3};
    EXPECT_THAT(ListExtensions::GetAround(list, 0, 1), ElementsAre(1, 2));
    EXPECT_THAT(ListExtensions::GetAroundWithDefault(list, 0, 1), ElementsAre(0, 1, 2));
    EXPECT_THAT(ListExtensions::GetAroundWithDefault(list, 2, 1), ElementsAre(2, 3, 0));
    EXPECT_THAT(ListExtensions::GetAroundWithDefault(list, 7, 1), ElementsAre(0, 0, 0));
}

class Ranking : public EconomyTest {
protected:
    // The amount is added to what the account already has, so a second call for the same statistic
    // does not replace the first.
    void Score(Statistic statistic, int amount) {
        EditAccount([&](server::Player& player) { server::AddToStatistic(player, statistic, amount); });
    }

    /// Every top list is then these two, without the player.
    void ListRivals() {
        // "B" has no name and is listed as "Guest", the same as the player, so in these tests the
        // two are told apart by their values.
        Answer("GetLeaderboard", services::GetLeaderboardResult{{{"A", "Ace", 0, 900}, {"B", std::nullopt, 1, 0}}});
    }

    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const Ref<RankElement>& row : FindComponents<RankElement>()) {
            rows.push_back(row->name->Text() + " " + row->value->Text());
        }
        return rows;
    }

    void Page(PadControl bumper) {
        game.PressPad(1, bumper);
        Settle();
    }
};

TEST_F(Ranking, ThePlayerIsListedBelowTheTopAndARowShowsItsRobot) {
    Score(Statistic::RankingPoints, 300);
    Score(Statistic::Wins, 7);
    ListRivals();
    Open("Places/Ranking", "Rank");
    // "Guest 300" is the player. The rival with 0 has no row on this board, though the
    // leaderboards do list it as "Guest 0".
    EXPECT_THAT(Rows(), ElementsAre("Ace 900", "Guest 300"));
    game.Expect("Silver");
    game.Expect("600");

    services::DataResult look;
    look.Data["PlayerCharacter"] = R"({"headID": "Head06"})";
    // The answer has to be in place before the click, because the click on the row is what asks
    // for that robot's look.
    Answer("GetUserData", look);
    game.Click("Rows/Row(Clone)");
    Settle();
    EXPECT_EQ(FindNode("RankingPodiums/Robot/BotRig")->Get<CharacterComponent>()->character.PartID(BodySlots::Head),
              "Head06");

    // Paging does not wrap round. The press to the left stays on the first board, and the one to
    // the right then reaches the wins; had the first press moved, the second would have led back
    // to the ranking points.
    Page(PadControl::LeftBumper);
    Page(PadControl::RightBumper);
    EXPECT_THAT(Rows(), ElementsAre("Ace 900", "Guest 7"));
    game.Expect("All time");
    game.ExpectAbsent("Silver");
    game.PressPad(1, PadControl::Action2);
    game.Wait("Main");
}

TEST_F(Ranking, ThePanelCopesWithoutTiersOrASeason) {
    Score(Statistic::RankingPoints, 700);
    // The rewards and the season are taken away after the score is set, since setting it reads the
    // season again.
    Gateway().Data.RankingPointsRewards.EndOfSeasonRewards.clear();
    Gateway().SeasonData.reset();
    Open("Places/Ranking", "Rank");
    game.Expect("Gold");
    // The top tier has none above it to name.
    EXPECT_EQ(FindNode("Neighbours/Below/Name")->Get<Label>()->Text(), "Silver");
    EXPECT_FALSE(FindNode("Neighbours/Above"));
    game.PressKey(Key::Escape);
    // The panel is opened a second time so that it is filled from the emptied list of tiers.
    Gateway().Data.RankingPointsRewards.Steps.clear();
    Open("Places/Ranking", "Rank");
    game.Expect("Unranked");
}

// A robot as the camera shows it from the front, in pixels: about 0.8 across and 1.1 high over its feet.
Rect OnScreen(const Camera& camera, const Node& rig) {
    // Starts inside out, with the largest value as minimum and the lowest as maximum, so that the
    // first corner sets both.
    Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the side on each axis: corner 5 is binary 101 and
        // gives (0.5, -0.5, 0.5).
        const Vec3 share = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f;
        // The box is centred 0.55 over the feet, so y runs from 0 to 1.1 and x from -0.4 to 0.4.
        // Its depth is 0, so the eight corners fall onto four points; corner 5 becomes (0.4, 0,
        // 0).
        const Vec2 at(camera.WorldToScreen(rig.ToWorld(Vec3(0, 0.55f, 0) + Vec3(0.8f, 1.1f, 0) * share)));
        seen = {glm::min(seen.min, at), glm::max(seen.max, at)};
    }
    return seen;
}

// The podiums beside the robot's are named, over each, clear of the panel with the player's tier, of the standings and
// of the robot, whose arm the tier below covered at 4:3.
TEST_F(Ranking, TheNextPodiumStaysOnScreenBesideTheRobotFromSquareToWideScreens) {
    Score(Statistic::RankingPoints, 420);
    Open("Places/Ranking", "Rank");
    game.Expect("Already reached");
    game.Expect("Next rank");
    EXPECT_EQ(FindNode("Neighbours/Below/Name")->Get<Label>()->Text(), "Bronze");
    EXPECT_EQ(FindNode("Neighbours/Above/Name")->Get<Label>()->Text(), "Gold");
    for (const Resolution size : {Resolution{1024, 768}, Resolution{1280, 720}, Resolution{2560, 1080}}) {
        SCOPED_TRACE(size.width);
        game.GetHost().SetResolution(size);
        // The layout and the camera need some frames to follow the new size before anything is
        // measured.
        game.Run(0.1);
        const Ref<Camera> camera = Camera::Main();
        const Vec3 robot = camera->WorldToScreen(FindNode("RankingPodiums/Current")->Position());
        // The podium beside is about one unit across.
        const Vec3 next = camera->WorldToScreen(FindNode("RankingPodiums/Above")->ToWorld({0.6f, 0, 0}));
        // The robot keeps its share of the width, not its distance from an edge: at 1024 it stands
        // between about 768 and 788 pixels.
        EXPECT_NEAR(robot.x / static_cast<float>(size.width), 0.76f, 0.01f);
        // The point measured lies 0.6 from the podium's middle, a little beyond its outer edge, so
        // the whole podium fits on the screen.
        EXPECT_LT(next.x, static_cast<float>(size.width));
        EXPECT_GT(next.x, robot.x);

        const Rect screen{Vec2(0), Vec2(size.width, size.height)};
        const Rect card = FindNode("Tier/Card")->Get<Widget>()->ScreenRect();
        const Rect standings = FindNode("Rank/Container/Standings")->Get<Widget>()->ScreenRect();
        const Rect body = OnScreen(*camera, *FindNode("RankingPodiums/Robot/BotRig"));
        for (const char* place : {"Below", "Above"}) {
            const Rect tag = FindNode(fmt::format("Neighbours/{}", place))->Get<Widget>()->ScreenRect();
            const Vec3 podium = camera->WorldToScreen(FindNode(fmt::format("RankingPodiums/{}", place))->Position());
            // A rectangle that equals its own intersection with the screen lies wholly inside it.
            EXPECT_EQ(tag.Intersection(screen), tag) << place;
            for (const Rect& other : {card, standings, body}) {
                EXPECT_TRUE(tag.Intersection(other).IsEmpty()) << place << " at " << tag.min.x << "-" << tag.max.x
                                                               << " meets " << other.min.x << "-" << other.max.x;
            }
            // The podium's middle has to be under its tag: between the tag's sides, and lower on
            // the screen, where y is larger.
            EXPECT_GT(podium.x, tag.min.x) << place;
            EXPECT_LT(podium.x, tag.max.x) << place;
            EXPECT_LT(tag.Center().y, podium.y) << place;
        }
    }
}

// On a wide screen the standings used to stretch over half of it, and a board of one row stood as tall as the screen
// with nothing under that row.
TEST_F(Ranking, TheStandingsKeepTheirWidthOnWideScreensAndABoardEndsUnderItsRows) {
    // The widest standings allowed on each screen, in units of a screen 720 high.
    for (const auto& [button, layer, widest] :
         {std::tuple{"Places/Ranking", "Rank", 608.0f}, std::tuple{"Extras/Leaderboards", "Leaderboards", 656.0f}}) {
        Open(button, layer);
        for (const Resolution size : {Resolution{1024, 768}, Resolution{1280, 720}, Resolution{2560, 1080}}) {
            SCOPED_TRACE(fmt::format("{} at {}", layer, size.width));
            game.GetHost().SetResolution(size);
            game.Run(0.1);
            // Sizes follow the height alone, so a wider screen adds no width. At 2560 by 1080 the
            // unit is 1.5 pixels: the list starts at 48 and may be 608 * 1.5 = 912 wide, give or
            // take a pixel for rounding.
            const float unit = static_cast<float>(size.height) / 720;
            const Ref<Node> standings = FindNode(fmt::format("{}/Container/Standings", layer));
            const Rect list = standings->Get<Widget>()->ScreenRect();
            EXPECT_NEAR(list.min.x, 32 * unit, 1);
            EXPECT_LE(list.Size().x, widest * unit + 1);
            const Rect board = standings->FindBelow("Board")->Get<Widget>()->ScreenRect();
            const Rect row = standings->FindBelow("Rows/Row(Clone)")->Get<Widget>()->ScreenRect();
            // The rows found here belong to a short board, so this gap shows that the board ends
            // with its content and not at the bottom of the screen.
            EXPECT_LT(board.max.y - row.max.y, 48 * unit);
        }
        game.GetHost().SetResolution({1280, 720});
        game.PressKey(Key::Escape);
        game.Wait("Main");
    }
}

TEST_F(Ranking, AnswersForAnotherBoardAddNoRows) {
    Score(Statistic::Kills, 5);
    Score(Statistic::Wins, 7);
    Score(Statistic::Event, 33);
    ListRivals();
    Open("Extras/Leaderboards", "Leaderboards");
    // Here "Guest 0" is the nameless rival and "Guest 5" is the player with the kills.
    EXPECT_THAT(Rows(), ElementsAre("Ace 900", "Guest 0", "Guest 5"));

    // Counted before the refresh, so that the two requests made from here on can be told from
    // earlier ones.
    const int asked = CountCalls("GetLeaderboardAroundPlayer");
    FindNode("Leaderboards/Container/Header/Refresh")->Get<Button>()->Click();
    // Two rows mean that the top list has arrived but the player's own row has not. The board is
    // changed at this moment, while the answer for the kills is still under way.
    ASSERT_TRUE(game.RunUntil([] { return Rows().size() == 2; }));
    FindNode("Leaderboards/Container/Standings/Tabs/Wins")->Get<Toggle>()->SetOn(true);
    game.Frame();
    // The late answer belongs to the board just left, so its row must not turn up among the wins.
    EXPECT_THAT(Rows(), testing::Not(testing::Contains("Guest 5")));
    Settle();
    EXPECT_THAT(Rows(), ElementsAre("Ace 900", "Guest 0", "Guest 7"));
    // One request for the refresh and one for the new tab.
    EXPECT_EQ(CountCalls("GetLeaderboardAroundPlayer"), asked + 2);

    for (int press = 0; press < 3; ++press) Page(PadControl::LeftBumper);
    EXPECT_THAT(Rows(), ElementsAre("Ace 900", "Guest 0", "Guest 0"));

    game.Click("Header/Event");
    game.Wait("EventRank");
    Settle();
    EXPECT_THAT(Rows(), ElementsAre("Ace 900", "Guest 33"));
}

TEST_F(Ranking, ANewTierGivesTheRobotItsPodium) {
    Score(Statistic::RankingPoints, 100);
    // The layers are switched by hand, so the new tier is shown without a match that leads to it.
    HideLayer(Layer::Main, 0);
    ShowLayer(Layer::NewRank, 0);
    UIManager::Instance()->Switch(GameEnvironment::FinalRank);
    game.Expect("Bronze");
    game.Click("NewRank/Container/Continue");
    game.Wait("Main");
    Settle();
    EXPECT_EQ(Gateway().Character->PodiumID(), "PodiumBronze");
}

TEST_F(Ranking, ANewTierLeavesARobotThatCouldNotBeReadAlone) {
    Character robot = Gateway().Character.value();
    // The robot is given another head and saved, so that the last check can tell this robot from
    // one built anew.
    robot.SwitchBodyPart(BodySlots::Head, CharacterCreator::Instance()->BodyParts(BodySlots::Head).back());
    const std::string head = robot.PartID(BodySlots::Head);
    robot.Save();
    Settle();

    // Set before the restart, so that the robot cannot be read while the player signs in and the
    // game is left without one.
    Fail("GetUserData");
    Restart();
    game.Wait("Main");
    Settle();
    ASSERT_FALSE(Gateway().Character);
    Score(Statistic::RankingPoints, 100);
    HideLayer(Layer::Main, 0);
    ShowLayer(Layer::NewRank, 0);
    game.Click("NewRank/Container/Continue");
    game.Wait("Main");
    Settle();

    // The robot can be read again. The saved head is still there, so confirming the new tier did
    // not write another robot over it.
    replies.erase("GetUserData");
    Gateway().GetPlayerData();
    Settle();
    ASSERT_TRUE(Gateway().Character);
    EXPECT_EQ(Gateway().Character->PartID(BodySlots::Head), head);
}

TEST_F(Ranking, LastSeasonsBoxComesBeforeRankedPlay) {
    // Granted on the server and then read by the game, which has to know of the box before the
    // mode is chosen.
    EditAccount([](server::Player& player) { server::Inventory(player).Grant("RankLootBoxSilver"); });
    Open("Start/ModeButton", "Mode");
    game.Click("Content/Ranked");
    game.Wait("LootView");
    game.Expect("Silver");
    game.Click("Actions/Open");
    EXPECT_TRUE(game.RunUntil([] { return !Gateway().Inventory.Owns("RankLootBoxSilver"); }));
    // Choosing ranked play led to the box instead, so the mode has not been entered.
    EXPECT_NE(Events::Instance()->GetGameplayStatus(), GameplayStatus::Ranked);
}

TEST_F(Ranking, RankedPlayIsInOneRegionAndCostsPointsUpFront) {
    const auto reaches = [this](services::Region region) {
        // Both conditions are needed: the region alone does not tell that the client has reached
        // the lobby there.
        return game.RunUntil([&] { return Realtime().InLobby() && Realtime().CurrentRegion() == region; });
    };
    Score(Statistic::RankingPoints, 50);
    Realtime().SetBestRegion(services::Region::us);
    PhotonInitManager::Instance()->ChangeRegion(services::Region::us);
    ASSERT_TRUE(reaches(services::Region::us));
    Open("Start/ModeButton", "Mode");
    game.Click("Content/Ranked");
    // Ranked play moves the player to eu although us is both the best region and the one in use;
    // another mode leads back to us.
    EXPECT_TRUE(reaches(services::Region::eu));
    Open("Start/ModeButton", "Mode");
    game.Click("Content/Brawl");
    EXPECT_TRUE(reaches(services::Region::us));

    game.StartMatch("workshop", GameMode::Ranked);
    // Starting the match takes 20 points at once: 50 - 20 = 30.
    EditAccount([](server::Player& player) { EXPECT_EQ(server::ReadStatistic(player, Statistic::RankingPoints), 30); });
}

TEST_F(Ranking, ARankedWinOverAThresholdLeadsToTheNewRankAndItsPodium) {
    // Just short of the first tier, so that one win is enough to reach it.
    Score(Statistic::RankingPoints, 90);
    Open("Start/ModeButton", "Mode");
    game.Click("Content/Ranked");
    Settle();
    game.Skip(60);
    game.StartMatch("workshop", GameMode::Ranked, [](RuntimeConfig& rules) { rules.EnableBots = false; });
    // The win is announced by raising the event directly, so no round has to be played to its end.
    Simulation::EventRoundFinished e;
    e.GameOver = true;
    e.Winner = 0;
    SimulationEvent<Simulation::EventRoundFinished>().Raise(e);
    // The session is closed and one more frame runs before the progress screen is shown, as when a
    // match has been left.
    SessionRunner::ShutdownAll();
    game.Frame();
    ShowLayer(Layer::LevelProgress, 0);

    // Looks the button up afresh on every call, so no reference is kept across the frames that
    // RunUntil plays.
    const auto okButton = [] { return FindNode("LevelProgress")->FindBelow("OkButton")->Get<Button>(); };
    ASSERT_TRUE(game.RunUntil([&] { return okButton()->IsInteractable(); }, 20));
    // The result must be sent once, or the points would be counted twice.
    EXPECT_EQ(CountCalls("ProcessMatchResult"), 1);
    game.Expect("Ranking points");
    game.Click("Buttons/OkButton");
    game.Wait("NewRank");
    game.Expect("Bronze");
    game.Click("NewRank/Container/Continue");
    game.Wait("Main");
    Settle();
    EXPECT_EQ(Gateway().Character->PodiumID(), "PodiumBronze");
    // From 90 points the start takes 20 and the win returns them with 30 more: 90 - 20 + 20 + 30 =
    // 120.
    EditAccount([](server::Player& player) {
        // The penalty taken at the start is given back, and the win's points added.
        EXPECT_EQ(server::ReadStatistic(player, Statistic::RankingPoints), 120);
    });

    // The win's level-up box waits on the menu; once opened there, the next match has none to show.
    while (IsShown(Layer::InfoBox)) {
        game.Click("\"Okay\"");
        game.Run(1);
    }
    game.Click("Extras/LootBox");
    game.Click("Actions/Open");
    // Stops as soon as the menu is back, as the number of cards is not fixed here. The limit of 10
    // keeps a box that does not end from looping for ever.
    for (int cards = 0; cards < 10 && !IsShown(Layer::Main); ++cards) {
        game.Click("Actions/Next");
        game.Run(1);
    }
    game.Wait("Main");
    game.Skip(60);
    game.StartMatch("workshop", GameMode::Ranked, [](RuntimeConfig& rules) { rules.EnableBots = false; });
    // This match ends with a death and without a win, so it brings no new level and no box.
    Events::Instance()->FireOnPlayerDied(2, 0);
    SessionRunner::ShutdownAll();
    game.Frame();
    ShowLayer(Layer::LevelProgress, 0);
    ASSERT_TRUE(game.RunUntil([&] { return okButton()->IsInteractable(); }, 20));
    game.Click("Buttons/OkButton");
    game.Wait("Main");
    game.Gone("LootView");
    // The one call is from the box opened on the menu; the second match has added none.
    EXPECT_EQ(CountCalls("OpenLootBox"), 1);
}

}  // namespace

}  // namespace fizzwick
