/*
 * Plays matches with the HUD on screen and checks what it shows while playing, dying, watching,
 * pausing and starting a rematch. A test brings up a round through the fixture, acts by keys,
 * clicks or raised events, lets game time run and then reads named nodes below the HUD. Where the
 * outcome depends on how the bots fared, it counts the cases it met and fails if there were none.
 * A few tests instead call the calculations behind the widgets, with data whose results can be
 * worked out by hand.
 */
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/net/realtime.h"
#include "match/cameras/camera_director_manager.h"
#include "match/hud/in_game_hud_view.h"
#include "match/hud/robot_info.h"
#include "match/hud/robot_widgets.h"
#include "match/match_fixture.h"
#include "match/screens/tournament_result.h"
#include "progression/results/ladder_view.h"

namespace fizzwick {
namespace {

using namespace Simulation;
using testing::ElementsAre;
using testing::FieldsAre;

// Brings a match into the state a test needs. HudNode looks its node up anew on each call and
// dereferences the result unchecked, so the HUD must exist before a helper that reads it is
// called.
struct Hud : MatchFixture {
    Hud() { game.Allow("bomb is none"); }

    void StartRound(std::string_view arena = "workshop", GameMode mode = GameMode::Brawl) {
        game.StartMatch(arena, mode);
        game.AwaitRound();
    }

    // The robot stays where it dropped its bomb, so its own blast kills it. The extra second lets
    // the death screen settle before a test presses or reads anything on it.
    void Die() {
        game.PressKey(Key::Space);
        game.Wait("YouDied");
        game.Run(1);
    }

    // Raises the end of the match by hand instead of playing it out. The winner is the first local
    // player, so a game must be running and have one.
    static void Win() {
        EventRoundFinished e;
        e.GameOver = true;
        e.Winner = RunningGame()->LocalPlayers().front();
        SimulationEvent<EventRoundFinished>().Raise(e);
    }

    static Node& HudNode(std::string_view name) { return *FindNode("InGameHUD")->FindBelow(name); }

    /// The way's angle on screen, from a point of the arena to the battle royale zone's end.
    static float ZoneAngleFrom(Vec3 start) {
        // The vertical part is start.z - end.z because a falling z counts as up here: from (0, 0,
        // 0) to (3, 0, -3) it is atan2(3, 3), which is 45 degrees.
        const Frame& frame = CurrentFrame();
        const Vec3 end = ToWorld(frame.Bounds().ToWorld(frame.Global().BattleRoyale.Endpoint()));
        return glm::degrees(std::atan2(start.z - end.z, end.x - start.x));
    }
    static float ShownZoneAngle() { return ToEuler(HudNode("ZoneIndicator").LocalRotation()).z; }
    // The remainder folds the difference into -180 to 180, so angles on both sides of the wrap
    // count as close: 179 and -179 differ by 358, which folds to -2 and gives 2.
    static float Apart(float a, float b) { return std::abs(std::remainder(a - b, 360.0f)); }

    /// The camera follows every `step`th robot of a battle royale that lives, and the zone's arrow is shown.
    void WatchWithTheZoneArrow(int step, double settle, const std::function<void(int player)>& watching) {
        // Index 0 is left out since it is the local player's robot. A step of 3 visits 1, 4, 7 and
        // so on up to 49.
        for (int player = 1; player < 50; player += step) {
            if (Robot(player).Fields.Deceased) continue;
            CameraDirectorManager::Instance()->SetSpectateCameraTarget(Robot(player).EntityRef());
            // The camera and the arrow need time to reach the new target; measured at once, they
            // would still belong to the robot before.
            game.Run(settle);
            // With the arrow hidden there is nothing to measure and the callback is skipped. It
            // may therefore never run, which is why callers count its calls or what they found in
            // them.
            if (HudNode("ArrowImage").ActiveInHierarchy()) watching(player);
        }
    }
};

TEST_F(Hud, ThePauseOpensAndClosesByKeysWithoutDroppingABombAndLeavesNothingBehind) {
    StartRound();
    // Space is also the bomb key, so closing with it shows whether the press leaks through to the
    // robot; the bomb count after the loop must still be 0.
    for (const Key closing : {Key::Escape, Key::Space}) {
        game.PressKey(Key::Escape, 0.1);
        game.Wait("Pause", 0);
        game.PressKey(closing, 0.1);
        game.Run(0.3);
        EXPECT_FALSE(game.IsShown("Pause"));
    }
    EXPECT_EQ(Robot().Fields.BombsActive, 0);

    // The first key after a click counts too.
    game.Click("SettingsButton");
    game.Click("ContinueButton");
    game.PressKey(Key::Escape);
    game.Click("Box/LeaveButton");
    game.Wait("Main");
    game.Run(2);
    for (const char* layer : {"Pause", "InGameHUD", "TouchControls"}) EXPECT_FALSE(game.IsShown(layer)) << layer;
    EXPECT_EQ(UIManager::Instance()->ActiveEnvironment, GameEnvironment::PlayerMenu);
}

// The custom match comes first because it hides the Leave button. The ordinary match after it
// proves that the button is shown again and not left hidden.
TEST_F(Hud, TheDeathScreenOffersToLeaveAgainAfterACustomMatch) {
    StartRound("workshop", GameMode::Custom);
    Die();
    EXPECT_FALSE(game.Shows("Leave"));
    // The first session has to end, and its death screen go, before a second round starts;
    // otherwise the waits below could be met by the old screen.
    SessionRunner::ShutdownAll();
    game.Gone("YouDied");

    StartRound();
    Die();
    game.Expect("4/4");
    game.Expect("Leave");
    game.Click("SpectateButton");
    game.Click("SpectateNextPlayerButton");
    game.Click("SpectatorButtons/LeaveButton");
    game.Wait("LevelProgress");
    EXPECT_FALSE(game.IsShown("InGameHUD"));
}

TEST_F(Hud, TheBombKeyHammeredAfterADeathKeepsThePlayerWatching) {
    StartRound();
    Die();
    // The first press watches, and those after it must not reach the watcher's Leave.
    for (int press = 0; press < 3; ++press) {
        game.PressKey(Key::Space, 0.1);
        game.Run(0.5);
    }
    EXPECT_TRUE(game.IsShown("InGameHUD"));
    EXPECT_FALSE(game.IsShown("YouDied"));
    EXPECT_FALSE(game.IsShown("LevelProgress"));
    EXPECT_FALSE(game.IsShown("Main"));
    // The watcher's Leave button is on screen by now, so the extra presses had something to hit,
    // and the checks above are not passed for want of it.
    EXPECT_TRUE(HudNode("SpectatorButtons").ActiveInHierarchy());
    game.Expect("Leave");
}

TEST_F(Hud, AWatcherHidesTheButtonsWithHAndTheWholeHudWithShiftH) {
    StartRound();
    Die();
    game.Click("SpectateButton");
    Node& buttons = HudNode("SpectatorButtons");
    const CanvasGroup& content = *HudNode("Content").Get<CanvasGroup>();

    // The first press keeps what the spectate choice has shown.
    game.PressKey(Key::H);
    EXPECT_TRUE(buttons.ActiveInHierarchy());
    game.PressKey(Key::H);
    EXPECT_FALSE(buttons.ActiveInHierarchy());
    game.PressKeys({Key::LeftShift, Key::H});
    // Hiding the whole HUD also sets the buttons' own flag again, which H had cleared. That is why
    // the click below brings them back together with the rest. The flag is read by itself, without
    // regard to the parents.
    EXPECT_TRUE(buttons.ActiveSelf());
    EXPECT_FALSE(content.interactable);

    // A click anywhere brings the HUD back.
    game.ClickAt({640, 360});
    EXPECT_TRUE(content.interactable);
    EXPECT_TRUE(buttons.ActiveInHierarchy());

    // Without a keyboard, the button that hides them brings them back.
    game.Click("ToggleBottomInterfaceButton");
    EXPECT_FALSE(buttons.ActiveInHierarchy());
    game.Click("ToggleBottomInterfaceButton");
    game.Click("SpectatorButtons/LeaveButton");
}

TEST_F(Hud, TheNextRoundsCountdownEndsWhenTheRobotsMayMove) {
    StartRound();
    Die();
    // At 10 frames a second the bots finish their round, for up to 200 seconds, in fewer frames.
    // The rate goes back to 60 before the countdown is timed, since one frame of a tenth of a
    // second would use up much of the 0.25 allowed there.
    game.GetHost().SetTargetFrameRate(10);
    game.Wait("ResultScreen", 200);
    game.GetHost().SetTargetFrameRate(60);
    game.Expect("Round 1");
    game.Expect("Next round in 5");
    // A bot that won is named as on the ladder below, not by its record's "Bot".
    const auto text = [](std::string_view path) { return FindNode(path)->Get<Label>()->Text(); };
    EXPECT_EQ(text("ResultScreen/Container/Box/Result/Winner/WinnerName"),
              text("ResultScreen/Container/Box/LadderContainer/Row(Clone)/Score/PlayerName"));
    // Each row keeps what it was ranked by.
    const std::vector<Ref<LadderItemView>>& rows = FindNode("ResultScreen")->FindInChildren<LadderView>()->LadderList();
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows.front()->Score, 1);
    // Tuples compare from left to right, so a later field matters only when those before it are
    // equal. The robot's index comes last and differs for each row, so no two rows tie and the
    // strict comparison below can hold.
    const auto rank = [](const LadderItemView& row) {
        return std::tuple(row.Score, row.SurvivedFrames, row.Kills, row.PlayerRef);
    };
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_GT(rank(*rows[i - 1]), rank(*rows[i]));
    game.Wait("InGameHUD", 6);
    // The clock starts when the HUD appears, after the result screen's countdown, so what is
    // measured is the HUD's own three seconds up to the moment the round runs.
    const double shownAt = Time::Now();
    game.AwaitRound();
    EXPECT_NEAR(Time::Now() - shownAt, 3, 0.25);
    game.Expect("4/4", 0);
}

TEST_F(Hud, ABattleRoyaleHasAShortKillFeedInPlaceOfPanelsAndPointsToTheZone) {
    StartRound("scrap-island", GameMode::BattleRoyale);
    game.Expect("50/50", 0);
    EXPECT_TRUE(HudNode("Players").FindAllInChildren<CrownRow>().empty());
    // Unequal flags mean that exactly one of the two is shown: the arrow or the flag.
    EXPECT_NE(HudNode("ArrowImage").ActiveInHierarchy(), HudNode("FlagImage").ActiveInHierarchy());

    // Twenty deaths are announced without killing a robot. The feed must drop the older entries
    // and keep six.
    for (int player = 10; player < 30; ++player) {
        EventVuzoraVadDeceased e;
        e.Man = Robot(player).EntityRef();
        SimulationEvent<EventVuzoraVadDeceased>().Raise(e);
    }
    EXPECT_EQ(HudNode("KillFeedParent").ChildCount(), 6);
}

// HoldClear gets the arrow's centre, the edge it may slide along, half its size and the widgets to
// avoid. The expected values leave a gap of 4: left of the buttons 280 - 28 - 4 = 248, right of
// them 1000 + 28 + 4 = 1032. From 600 the left is nearer, 352 against 432. Beside the feed the way
// up would end at 80 - 32 = 48, outside the edge, so the arrow goes down to 330 + 32 = 362. With
// no clear place it stays where it was.
TEST(ZoneArrow, SlidesAlongItsEdgeOffTheWidgetsAtIt) {
    const Rect edge{{100, 100}, {1180, 620}};
    const Vec2 half(28);
    const Rect buttons{{280, 620}, {1000, 704}};
    const Rect feed{{16, 80}, {170, 330}};
    const Rect pause{{1184, 32}, {1248, 96}};
    const Rect emojis{{1184, 112}, {1248, 176}};
    struct Case {
        std::string_view what;
        Vec2 held;
        std::vector<Rect> widgets;
        Vec2 kept;
    };
    const Case kCases[] = {
        {"clear", {640, 620}, {feed}, {640, 620}},
        {"under buttons, nearer their left", {600, 620}, {buttons}, {248, 620}},
        {"under buttons, nearer their right", {700, 620}, {buttons}, {1032, 620}},
        {"beside the feed", {100, 200}, {feed}, {100, 362}},
        {"in the corner by the pause and the emojis", {1180, 100}, {pause, emojis}, {1152, 100}},
        {"down the side past the pause and the emojis", {1180, 120}, {pause, emojis}, {1180, 208}},
        {"nowhere clear along the edge", {640, 620}, {{{0, 600}, {1280, 720}}}, {640, 620}},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.what);
        const Vec2 kept = HoldClear(test.held, edge, half, test.widgets);
        EXPECT_NEAR(kept.x, test.kept.x, 0.01f);
        EXPECT_NEAR(kept.y, test.kept.y, 0.01f);
    }
}

TEST_F(Hud, TheZoneArrowOfAWatcherStaysClearOfTheHudsWidgets) {
    StartRound("scrap-island", GameMode::BattleRoyale);
    Die();
    game.Click("SpectateButton");
    game.Run(1);
    const auto rect = [](std::string_view name) { return HudNode(name).Get<Widget>()->ScreenRect(); };
    int held = 0;
    WatchWithTheZoneArrow(3, 1.5, [&](int player) {
        ++held;
        // As it stands unturned: turned, its corners stand out of its rectangle.
        Widget& indicator = *HudNode("ZoneIndicator").Get<Widget>();
        Widget& container = *HudNode("IndicatorsContainer").Get<Widget>();
        // The indicator's size is in the container's units and the rectangles are in screen
        // pixels, so it is scaled by the container's pixels per unit. A container 1000 units wide
        // that covers 500 pixels halves it.
        const Vec2 half = indicator.Size() / 2.0f * rect("IndicatorsContainer").Size() / container.Size();
        const Rect arrow{rect("ZoneIndicator").Center() - half, rect("ZoneIndicator").Center() + half};
        for (const std::string_view widget :
             {"SpectatorButtons", "SettingsButton", "EmojiBar", "Counters", "KillFeedParent", "Clock"}) {
            EXPECT_TRUE(arrow.Intersection(rect(widget)).IsEmpty() || !HudNode(widget).ActiveInHierarchy())
                << widget << " of robot " << player << "'s watcher, at " << arrow.min.x << "," << arrow.min.y;
        }
    });
    // Without this the test would pass when the arrow was never shown.
    EXPECT_GT(held, 0);
}

TEST_F(Hud, TheZoneArrowOfAWatcherPointsFromTheRobotThatIsWatched) {
    StartRound("scrap-island", GameMode::BattleRoyale);
    Die();
    game.Click("SpectateButton");
    const float fromTheDead = ZoneAngleFrom(ShownPosition());

    int telling = 0;
    WatchWithTheZoneArrow(2, 1, [&](int player) {
        const float expected = ZoneAngleFrom(ShownPosition(player));
        EXPECT_LT(Apart(ShownZoneAngle(), expected), 3) << "watching robot " << player;
        // Counts robots whose direction differs by more than 15 degrees from the dead player's.
        // Only these can tell the two starting points apart, as the check above allows 3 degrees;
        // at least one is needed.
        telling += Apart(expected, fromTheDead) > 15;
    });
    EXPECT_GT(telling, 0);
}

// As while its remote bomb is steered: the camera follows something else, and the way starts at the robot all the same.
TEST_F(Hud, TheZoneArrowOfALivingPlayerPointsFromItsOwnRobot) {
    StartRound("scrap-island", GameMode::BattleRoyale);
    int telling = 0;
    WatchWithTheZoneArrow(5, 1, [&](int player) {
        // The player's robot stands idle while the others fight and may die on the way; from then
        // on the arrow has another starting point.
        if (Robot().Fields.Deceased) return;
        const float fromTheOwn = ZoneAngleFrom(ShownPosition());
        EXPECT_LT(Apart(ShownZoneAngle(), fromTheOwn), 3) << "following robot " << player;
        telling += Apart(ZoneAngleFrom(ShownPosition(player)), fromTheOwn) > 15;
    });
    EXPECT_GT(telling, 0);
}

TEST_F(Hud, AnAbilityPickUpSaysHowToTakeItOnlyUnderTheLocalRobot) {
    StartQuietMatch();
    game.AwaitRound();
    Instantiate(LoadTemplate("templates/hud/ability_hint"), Placement{ShownPosition()});
    game.Expect("Hold an ability button");
    // Walks away from the side the robot starts on, where the way is open, so that it leaves the
    // pick-up behind.
    game.PressKey(StartsOnTheLeft() ? Key::D : Key::A, 0.5);
    EXPECT_FALSE(game.Shows("Hold an ability button"));
}

TEST_F(Hud, ARematchStartsALocalMatchAgainAlthoughItsSessionIsGone) {
    StartRound();
    Win();
    game.Wait("MatchOverScreen");
    game.Run(1);
    // The session has ended by itself, so the rematch cannot take anything from a running game.
    EXPECT_FALSE(RunningGame());
    game.Click("Rematch");
    game.Wait("InGameHUD");
    EXPECT_FALSE(game.IsShown("MatchOverScreen"));
    EXPECT_EQ(UIManager::Instance()->ActiveEnvironment, GameEnvironment::Default);
}

TEST_F(Hud, ARematchFindsItsRoomAlthoughTheOldOneWasLeft) {
    game.SignIn();
    game.Click("Apply");
    game.Click("Start/Play");
    game.Click("NegativeButton");
    game.Wait("InGameHUD", 90);
    // Kept as a copy, because the rematch leaves this room and the new name is compared with the
    // old one.
    const std::string room = Realtime().CurrentRoom()->name;
    Win();
    game.Wait("MatchOverScreen");
    game.Click("Rematch");
    game.Wait("Lobby");
    game.Run(1);
    EXPECT_NE(UIManager::Instance()->ActiveEnvironment, GameEnvironment::VictoryScreen);
    game.Wait("InGameHUD", 90);
    EXPECT_EQ(Realtime().CurrentRoom()->name, room + "[*R*]");
}

// The player's own panel shows its ability rings, which used to cover the lower half of its portrait.
TEST_F(Hud, TheOwnPanelsAbilityRingsStandBesideItsPortrait) {
    StartRound();
    int shown = 0;
    for (const Resolution size : {Resolution{1024, 768}, Resolution{1280, 720}, Resolution{2560, 1080}}) {
        SCOPED_TRACE(size.width);
        game.GetHost().SetResolution(size);
        game.Run(0.1);
        for (const Ref<Node>& panel : HudNode("Players").Children()) {
            const Ref<Node> loadout = panel->FindBelow("Loadout");
            // Panels with hidden rings are skipped. The count of 3 at the end therefore means one
            // panel with rings at each of the three sizes.
            if (!loadout->ActiveInHierarchy()) continue;
            ++shown;
            const Rect portrait = panel->FindBelow("Picture")->Get<Widget>()->ScreenRect();
            const Rect rings = loadout->Get<Widget>()->ScreenRect();
            const Rect whole = panel->Get<Widget>()->ScreenRect();
            EXPECT_GE(rings.min.x, portrait.max.x);
            // An intersection equal to the rings themselves means that they lie wholly inside the
            // panel.
            EXPECT_EQ(rings.Intersection(whole), rings);
        }
    }
    EXPECT_EQ(shown, 3);
}

TEST_F(Hud, ACooldownFillsByTheRowOfTheAbilitysLevelAndNeverDividesByZero) {
    StartQuietMatch();
    Config::Instance()->AbilityUpgradeData.Upgrades = {{"jump-ability", {{.Level = 1, .Cooldown = 8}}}};
    const auto fill = [](AssetRefAbilityData ability, int level, int secondsLeft) {
        AbilityContainer slot;
        slot.Ability = ability;
        slot.Cooldown = secondsLeft;
        return CooldownFill(CurrentFrame(), slot, {.JumpAbilityLevel = level}, "Test");
    };
    // The table has one row, with a cooldown of 8, so 2 seconds left give 1 - 2/8 = 0.75. Level 5
    // has no row: the fill is 0 while time is left and 1 when none is. The kick ability is not in
    // the table and yields no value.
    EXPECT_EQ(fill(kJumpAbility, 0, 2), 0.75f);
    EXPECT_EQ(fill(kJumpAbility, 5, 2), 0);
    EXPECT_EQ(fill(kJumpAbility, 5, 0), 1);
    EXPECT_EQ(fill(kKickAbility, 1, 2), std::nullopt);
}

TEST_F(Hud, StandingsGoByWinsSurvivalKillsAndIndexAndBotsTakeTournamentPlaces) {
    StartRound("warehouse", GameMode::Rumble);
    PlayerScoreContainer scores;
    scores.Data(1) = {.WinCount = 2};
    scores.Data(2) = {.WinCount = 1, .KillCount = 0, .SurvivedFrames = 90};
    scores.Data(0) = {.WinCount = 1, .KillCount = 3, .SurvivedFrames = 50};
    scores.Data(3) = {.WinCount = 1, .KillCount = 1, .SurvivedFrames = 50};
    std::vector<int> order;
    for (const VuzoraVad* robot : Standings(CurrentFrame(), scores)) order.push_back(robot->Player().Index());
    // Robot 1 leads with two wins. Of those with one win, 2 survived longest, and 0 beats 3 by
    // kills, 3 to 1. The four without a score follow from the highest index down.
    EXPECT_THAT(order, ElementsAre(1, 2, 0, 3, 7, 6, 5, 4));

    RunningGame()->SendPlayerData(0,
                                  Simulation::RuntimePlayer{.SpindrelUserId = 77, .SpindrelTeamId = 2}.ToByteArray());
    game.Run(0.2);
    services::GameSession session;
    PlaceUsers(session, CurrentFrame(), scores);
    // Robot 0 is third in the standings, so user 77 of team 2 gets place 3. The bots ahead of it
    // use up places 1 and 2 but get no entry of their own.
    EXPECT_THAT(session.Users, ElementsAre(FieldsAre(77, 2, 3)));
    EXPECT_THAT(session.Stats, ElementsAre(FieldsAre(77, 1, 3), FieldsAre(77, 2, 50)));
}

}  // namespace
}  // namespace fizzwick
