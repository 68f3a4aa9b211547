/*
 * Plays the signed-in main menu and the settings through the Driver, by clicks, keys and pads, and
 * checks what is then shown, heard or stored. One group of tests follows the order of events
 * around matches, overlays and screen changes. Another measures rectangles in pixels at several
 * resolutions, projecting robots and meshes through the main camera so that they can be compared
 * with the widgets. The Settings tests build their own Driver instead of using the fixture,
 * because they need a prepared host or another platform and start offline.
 */
#include <set>

#include <gmock/gmock.h>

#include "backend/play_fab_manager.h"
#include "base/error.h"
#include "drive/driver.h"
#include "engine/localization.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/info_box_manager.h"
#include "framework/overlays/loading_screen_controller.h"
#include "framework/sound/sound_manager.h"
#include "match/session/local_runtime_player_manager.h"
#include "multiplayer/online_steps.h"

namespace fizzwick {
namespace {

class MainMenu : public testing::Test {
protected:
    // Signing in leads to a page that has to be confirmed with Apply before the main menu comes,
    // so every test of this fixture starts with Main shown.
    MainMenu() {
        game.SignIn();
        game.Click("Apply");
        game.Wait("Main");
    }

    Driver game;
};

TEST_F(MainMenu, TwoLocalPlayersGetNeitherRoyaleNorRankedNorARoomByItsTag) {
    game.Click("ModeButton");
    LocalRuntimePlayerManager::Instance()->AddPlayer(1);
    game.Click("BattleRoyale");
    game.Expect(ScriptLocalization::ToastNotifications::NotAvailableInLocalMultiplayer());
    game.Click("Ranked");
    game.Expect(ScriptLocalization::ToastNotifications::ModeOnlySolo());
    game.Wait("Main");
    // Both refusals must leave the chosen mode and the status alone, not merely raise a toast.
    EXPECT_EQ(Config::Instance()->CurrentGameMode(), GameMode::Brawl);
    EXPECT_EQ(Events::Instance()->GetGameplayStatus(), GameplayStatus::OnlineFour);

    // The mode screen covers the main menu, whose seats are then switched off: the records tell.
    game.Click("ModeButton");
    game.Click("Custom/Face/Join");
    game.Expect(ScriptLocalization::ToastNotifications::InGroupWarning());
    EXPECT_FALSE(game.Shows(Translate("Menu/Mode/JoinHeadline")));
}

// The robot's button opens its screen after a moment, in which the menu is still on its way out.
TEST_F(MainMenu, AMenuOnItsWayOutOpensNoSecondScreen) {
    // Waits until this layer has left, so that the click on the robot is not made during another
    // change of screens.
    game.Gone("Customizing");
    game.Click("Places/Robot");
    game.PressKey(Key::Return);  // On Play, which has the focus.
    // Click throws when the button cannot be clicked, which is what a menu on its way out has to
    // ensure.
    EXPECT_THROW(game.Click("Start/ModeButton"), Error);
    game.Wait("LockerRoom");
    // A second screen might come late, so time passes before its absence is checked.
    game.Run(1);
    for (const char* layer : {"Main", "Mode", "Lobby"}) EXPECT_FALSE(game.IsShown(layer)) << layer;

    // The way back shows that the block was only for the moment: the same button works again once
    // Main has returned.
    game.Click("LockerRoom/Container/Header/Back");
    game.Wait("Main");
    game.Run(1);
    game.Click("Start/ModeButton");
    game.Wait("Mode");
}

// Whatever was left open under the choice of mode, the tutorial's match has the screen to itself.
TEST_F(MainMenu, TheTutorialClosesTheScreensLeftOpen) {
    game.Click("ModeButton");
    game.Wait("Mode");
    ShowLayer(Layer::Leaderboards, 0);
    game.Click("Mode/Container/Tutorial");
    // Checked straight after the click, without running on, so the layer has to be closed at once
    // and not faded out behind the tutorial.
    EXPECT_FALSE(game.IsShown("Leaderboards"));
    game.Wait("InteractableTutorial");
}

TEST_F(MainMenu, AfterAMatchComeTheJingleTheLoopAndOneBoxForAllUnlocks) {
    const std::vector<AbilityConfig>& abilities = Config::Instance()->Abilities;
    // Copied before the levels rise. It is the first ability that is not there from level 1, so
    // its name has to appear in the box.
    const AbilityConfig next = *std::ranges::find_if(abilities, [](const AbilityConfig& one) { return one.Level > 1; });
    // The level is a reference into the player's progress, so the loop really raises it. The event
    // is fired before each step, with the old level still in place, until the level of the last
    // ability in the list is reached.
    for (int& level = PlayFabManager::Instance()->Progress.CurrentLevel; level < abilities.back().Level; ++level) {
        Events::Instance()->FireOnHadLevelUp();
    }
    Events::Instance()->FireOnMatchGameDestroyed();
    EXPECT_EQ(SoundManager::Instance()->currentlyPlayingMusic, "Loadout_Groove_WinscreenJingle_NX02");
    RevisitMainMenu(game);
    game.Expect(next.Asset->Name.Text());
    // All the unlocks share one box, so a single answer has to close it, and the second visit to
    // the menu below must not bring another.
    game.Click("PositiveButton");
    game.Gone("InfoBox");
    RevisitMainMenu(game);
    for (const char* cover : {"InfoBox", "Loading", "WaitingForResponse"}) EXPECT_FALSE(game.IsShown(cover)) << cover;
    // The jingle has to end first, so the loop gets up to 20 to come on.
    EXPECT_TRUE(
        game.RunUntil([] { return SoundManager::Instance()->currentlyPlayingMusic == "Loadout_Groove_02_NX07"; }, 20));
}

TEST_F(MainMenu, AMatchThatStartsDuringTheCleanUpKeepsItsLoadingScreen) {
    Events::Instance()->FireOnMatchGameDestroyed();
    // Hiding and showing Main stands for the return from the match, which is when the clean-up
    // runs.
    HideLayer(Layer::Main, 0);
    ShowLayer(Layer::Main, 0);
    game.Run(0.1);
    // This loading screen belongs to the next match. The clean-up, which is still under way, must
    // not take it down when it finishes.
    LoadingScreenController::Instance()->ShowLoading();
    game.Run(1);
    EXPECT_TRUE(game.IsShown("Loading"));
}

TEST_F(MainMenu, ABoxCanBeAnsweredWhileTheCleanUpAfterAMatchFadesOut) {
    bool answered = false;
    // The answer is tied to this object, so it has to live until the button has been clicked.
    const Lifetime asking;
    InfoBoxManager::Instance()->ShowGeneric("Level up", "", {&asking, [&answered] { answered = true; }});
    game.Wait("InfoBox");
    Events::Instance()->FireOnMatchGameDestroyed();
    HideLayer(Layer::Main, 0);
    ShowLayer(Layer::Main, 0);
    // Just long enough for the clean-up to be under way but not over, so the click falls into its
    // fade.
    game.Run(0.1);
    game.Click("PositiveButton");
    game.Run(0.1);
    EXPECT_TRUE(answered);
}

TEST_F(MainMenu, TheWaitingOverlayKeepsUpWithAnswersFasterThanItsDelay) {
    Events& events = *Events::Instance();
    events.FireOnRequestSent();
    // The answer comes before the overlay's delay is over. The overlay must then not appear
    // afterwards, although its showing was already due.
    game.Run(0.1);
    events.FireOnResponseReceived();
    game.Run(1);
    EXPECT_FALSE(game.IsShown("WaitingForResponse"));

    events.FireOnRequestSent();
    game.Run(1);
    events.FireOnResponseReceived();
    game.Run(0.1);
    // The opposite case: the hiding has begun when a new request goes out, and it must not win
    // over the new showing.
    events.FireOnRequestSent();  // While it is fading out.
    game.Run(1);
    EXPECT_TRUE(game.IsShown("WaitingForResponse"));
    events.FireOnResponseReceived();
    game.Gone("WaitingForResponse", 1);
}

TEST_F(MainMenu, TheMusicStaysOffAfterARestart) {
    game.Click("Corner/Settings");
    game.Click("Entries/Sound");
    game.Wait("SettingsSound");
    // Each row gives its figure, and follows the slider.
    const auto shown = [] { return FindNode("Music/Value")->Get<Label>()->Text(); };
    EXPECT_EQ(shown(), "50%");
    // The drag goes well past the left end, where the slider stops at 0%.
    game.Drag("Music/Slider", {-400, 0});
    EXPECT_EQ(shown(), "0%");
    game.Stop();
    game.Run(1);
    // What the page shows as 0% is -80 in the mixer. It is read after the stop and a further run,
    // so the page's own state cannot account for it.
    EXPECT_NEAR(AppState<Mixer>().Level(MixerGroup::Music), -80, 0.01);
}

// The sound page used to be three bare sliders; its rows say what each volume sets, as the graphics page's do.
TEST_F(MainMenu, EachVolumeSaysWhatItSetsWithinItsRowInGermanAt4By3) {
    Localization::Current().SetLanguage("German");
    game.GetHost().SetResolution({1024, 768});
    game.Click("Corner/Settings");
    game.Click("Entries/Sound");
    game.Wait("SettingsSound");
    game.Run(0.5);
    for (const char* name : {"Music", "Effects", "Ambience"}) {
        SCOPED_TRACE(name);
        const Ref<Node> row = FindNode(fmt::format("SettingsSound/Container/Body/{}", name));
        const Rect whole = row->Get<Widget>()->ScreenRect();
        const Label& hint = *row->FindBelow("Hint")->Get<Label>();
        EXPECT_THAT(hint.Text(), testing::Not(testing::IsEmpty()));
        // A rectangle equals its intersection with another only if it lies wholly inside it. The
        // layout tests below use the same check for "does not jut out".
        EXPECT_EQ(hint.GetWidget().ScreenRect().Intersection(whole), hint.GetWidget().ScreenRect());
        // The hint must not win its room from the slider, which keeps more than a quarter of the
        // row.
        EXPECT_GT(row->FindBelow("Slider")->Get<Widget>()->ScreenRect().Size().x, 0.25f * whole.Size().x);
    }
    game.Expect("sofort zu hören");
}

// A robot's box as the camera shows it, in pixels.
Rect OnScreen(const BoxCollider& box) {
    const Camera& camera = *Camera::Main();
    // Starts inside out, with the largest number as minimum and the lowest as maximum, so that the
    // first point sets both ends.
    Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose a side on each axis. Corner 5, binary 101, gives (1,
        // 0, 1) and, less a half, (0.5, -0.5, 0.5) of the size from the centre. All eight are
        // needed, since perspective and rotation can make any of them the outermost.
        const Vec3 share = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f;
        const Vec2 at(camera.WorldToScreen(box.GetNode().ToWorld(box.center + box.size * share)));
        seen = {glm::min(seen.min, at), glm::max(seen.max, at)};
    }
    return seen;
}

// A mesh as the camera shows it, in pixels.
Rect OnScreen(const MeshRenderer& renderer) {
    const Camera& camera = *Camera::Main();
    Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // Takes the vertices themselves and not the corners of a bounding box, because the box around
    // a tilted round disc would come out larger than what is seen. A mesh without vertices would
    // leave the rectangle inside out.
    for (const MeshData::Piece& piece : renderer.mesh->pieces) {
        for (const MeshVertex& vertex : piece.section->Triangles(0.01f)->vertices) {
            const Vec2 at(camera.WorldToScreen(renderer.GetNode().ToWorld(vertex.position)));
            seen = {glm::min(seen.min, at), glm::max(seen.max, at)};
        }
    }
    return seen;
}

// The columns leave a narrow middle at 4:3, and the robot used to stand there at half its size, low under empty space.
// The free places beside it used to pass halfway under the columns there.
TEST_F(MainMenu, ThePlayersRobotAndItsFreePlacesStandBetweenTheColumnsAtEveryShape) {
    // Measures the robot's height as a share of the screen's height and, on the way, checks that
    // neither the robot nor a free place touches a column. The share makes screens of different
    // heights comparable.
    const auto robotShare = [this](Resolution size) {
        game.GetHost().SetResolution(size);
        // The columns and the stage need time to settle after a change of size, and measuring at
        // once could catch the old layout.
        game.Run(1);
        const Rect robot = OnScreen(*FindNode("PlayerMenu/Container/OwnSlot/MainPlayer/BotRig")->Get<BoxCollider>());
        const Rect left = OnScreen(*FindNode("PlayerMenu/Container/MenuStage/Left/Disc")->Get<MeshRenderer>());
        const Rect right = OnScreen(*FindNode("PlayerMenu/Container/MenuStage/Right/Disc")->Get<MeshRenderer>());
        for (const char* column : {"Main/Container/Places", "Main/Container/Start", "Quests/Container/Card"}) {
            const Rect rect = FindNode(column)->Get<Widget>()->ScreenRect();
            EXPECT_TRUE(robot.Intersection(rect).IsEmpty()) << column << " at " << size.width;
            for (const Rect& place : {left, right}) {
                // Growing the place by 4 pixels demands a visible gap and not just the lack of an
                // overlap.
                EXPECT_TRUE(place.Grown(4).Intersection(rect).IsEmpty())
                    << "a free place at " << place.min.x << "-" << place.max.x << " meets " << column << " at "
                    << size.width;
            }
        }
        return robot.Size().y / static_cast<float>(size.height);
    };
    const float wide = robotShare({1280, 720});
    EXPECT_GT(wide, 0.5f);
    // The narrow screen may shrink the robot, but not to half. With a share of 0.5 at 16:9, 4:3
    // would need more than 0.275, about 211 of its 768 pixels.
    EXPECT_GT(robotShare({1024, 768}), 0.55f * wide);
    EXPECT_GT(robotShare({2560, 1080}), 0.9f * wide);
}

// The player's ability buttons used to cover the front of its podium at 16:9 and 21:9, and to stand far under it once a
// party filled the stage. They hang under the podium, alone or with guests, at every shape.
TEST_F(MainMenu, ThePlayersAbilityButtonsHangUnderItsPodiumAtEveryShape) {
    const auto check = [this](const char* view) {
        for (const Resolution size : {Resolution{1024, 768}, Resolution{1280, 720}, Resolution{2560, 1080}}) {
            SCOPED_TRACE(fmt::format("{} at {}", view, size.width));
            game.GetHost().SetResolution(size);
            game.Run(1);
            const Rect podium =
                OnScreen(*FindNode("OwnSlot/MainPlayer/PodiumPosition")->FindInChildren<MeshRenderer>());
            const Rect buttons = FindNode("Main/Container/Loadout")->Get<Widget>()->ScreenRect();
            const float height = static_cast<float>(size.height);
            // Screen y grows downwards, so the buttons' top edge is compared with the podium's
            // bottom edge. At a height of 768 they may overlap by just under 4 pixels and hang at
            // most about 38 below.
            EXPECT_GE(buttons.min.y, podium.max.y - 0.005f * height);
            EXPECT_LT(buttons.min.y, podium.max.y + 0.05f * height);
            EXPECT_NEAR(buttons.Center().x, podium.Center().x, 0.02f * static_cast<float>(size.width));
            EXPECT_LE(buttons.max.y, height);
        }
    };
    check("alone");
    game.Plug(1);
    // Each pad that presses Action1 joins as one guest, so pads 2 to 4 fill places 1 to 3.
    for (int pad = 2; pad <= 4; ++pad) game.PressPad(pad, PadControl::Action1);
    check("with three guests");
}

// At 4:3 the party stands smaller between the columns, and a place's buttons used to reach over its neighbour's.
TEST_F(MainMenu, FourPlayersOnOneDeviceKeepTheirControlsToThemselvesAtEveryShape) {
    game.Plug(1);
    for (int pad = 2; pad <= 4; ++pad) game.PressPad(pad, PadControl::Action1);
    // One measured thing on the screen. The place decides later which pieces may touch, and the
    // path is kept for the failure message.
    struct Piece {
        std::string path;
        int place;  // the party's place it belongs to: 0 for the player's own robot, -1 for the menu
        Rect rect;
        std::string Where() const {
            return fmt::format("{} at {},{}-{},{}", path, rect.min.x, rect.min.y, rect.max.x, rect.max.y);
        }
    };
    const auto widget = [](const std::string& path, int place) {
        const Ref<Node> node = FindNode(path);
        // A hidden widget still has a rectangle, so without this check the layout could pass on
        // something the player does not see.
        EXPECT_TRUE(node->ActiveInHierarchy()) << path;
        return Piece{path, place, node->Get<Widget>()->ScreenRect()};
    };
    const auto robot = [](const std::string& path, int place) {
        return Piece{path, place, OnScreen(*FindNode(path)->Get<BoxCollider>())};
    };
    for (const Resolution size : {Resolution{1024, 768}, Resolution{1280, 720}, Resolution{2560, 1080}}) {
        SCOPED_TRACE(size.width);
        game.GetHost().SetResolution(size);
        game.Run(1);
        // Gathered anew for each size, since the rectangles are copies and go stale when the
        // resolution changes. The order of the names matters: the player's Loadout is looked up by
        // its index below.
        std::vector<Piece> menu;
        for (const char* column : {"Main/Container/Profile", "Main/Container/EmojiBar", "Main/Container/Corner",
                                   "Main/Container/Controllers", "Main/Container/Places", "Main/Container/Extras",
                                   "Main/Container/Loadout", "Main/Container/Start", "Quests/Container/Card"}) {
            menu.push_back(widget(column, -1));
        }
        // The player's robot goes in first, so that the index in this list equals the place: 0 for
        // the player and 1 to 3 for the guests.
        std::vector<Piece> robots{robot("PlayerMenu/Container/OwnSlot/MainPlayer/BotRig", 0)};
        std::vector<Piece> controls;
        for (int place = 1; place <= 3; ++place) {
            robots.push_back(robot(fmt::format("PlayerMenu/Container/Party/Slot{}/BotRig", place), place));
            for (const char* control : {"ReadyLayer/NotReady", "Cancel", "AbilityLayer/Left", "AbilityLayer/Left/Glyph",
                                        "AbilityLayer/Right", "AbilityLayer/Right/Glyph"}) {
                controls.push_back(widget(fmt::format("Main/Container/Party/Slot{}/{}", place, control), place));
            }
        }

        // The guests stand in one row with the player, alike in size, their feet on one line and their ability
        // buttons under them rather than over their legs. The third used to stand apart, small and up in a corner.
        const Rect& first = robots[1].rect;
        // The first guest is the measure for the others, so its own comparison of size and feet
        // holds of itself. Height may differ by 15% and the feet by 10% of its height.
        for (int place = 1; place <= 3; ++place) {
            const Rect& guest = robots[place].rect;
            EXPECT_NEAR(guest.Size().y, first.Size().y, 0.15f * first.Size().y) << robots[place].Where();
            EXPECT_NEAR(guest.max.y, first.max.y, 0.1f * first.Size().y) << robots[place].Where();
            const Piece& abilities = widget(fmt::format("Main/Container/Party/Slot{}/AbilityLayer", place), place);
            EXPECT_GE(abilities.rect.min.y, guest.max.y - 0.05f * guest.Size().y)
                << abilities.Where() << " covers " << robots[place].Where();
        }

        // The player's own ability buttons stand close under its podium, rather than apart at the bottom.
        const Piece& loadout = menu[6];
        EXPECT_LT(loadout.rect.min.y - robots[0].rect.max.y, 0.2f * size.height)
            << loadout.Where() << " is far under " << robots[0].Where();

        const Rect screen{Vec2(0), Vec2(size.width, size.height)};
        for (const Piece& robot : robots) {
            for (const Piece& column : menu) {
                EXPECT_TRUE(robot.rect.Intersection(column.rect).IsEmpty())
                    << robot.Where() << " meets " << column.Where();
            }
        }
        for (const Piece& control : controls) {
            // Every control has to lie wholly on the screen.
            EXPECT_EQ(control.rect.Intersection(screen), control.rect) << control.Where();
            // With a little air to the menu and to another player's controls. A robot's box is roomy already.
            for (const auto& [others, air] : {std::pair{&menu, 4}, std::pair{&controls, 4}, std::pair{&robots, 0}}) {
                for (const Piece& other : *others) {
                    // Pieces of the same place are let through, because a glyph lies on its own
                    // button and each control also meets itself in the list. The menu has place -1
                    // and the player's robot 0, which no control has, so these are compared with
                    // every control.
                    EXPECT_TRUE(other.place == control.place ||
                                control.rect.Grown(air).Intersection(other.rect).IsEmpty())
                        << control.Where() << " meets " << other.Where();
                }
            }
        }
    }
}

// A box waiting to be opened stands beside the player's podium. It used to hide behind the menu's column at 4:3, and
// to stand on the first guest's ability buttons once a party was on the stage.
TEST_F(MainMenu, AWaitingBoxStandsClearOfTheMenuAndOfEveryPlayersControls) {
    // Gets a box from the shop and leaves it unopened with Escape, so that it waits on the stage
    // when Main is back.
    game.Click("Places/Shop");
    game.Click("freelootbox");
    game.Run(1);
    game.PressKey(Key::Escape);
    game.Wait("Main");
    const auto box = [] {
        const Ref<Node> corner = FindNode("PlayerMenu/Container/LootCorner");
        EXPECT_TRUE(corner->ActiveInHierarchy());
        Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        // The box is made of several meshes, so their rectangles are joined into one. If the
        // corner had none, the result would stay inside out.
        for (const Ref<MeshRenderer>& part : corner->FindAllInChildren<MeshRenderer>()) {
            const Rect rect = OnScreen(*part);
            seen = {glm::min(seen.min, rect.min), glm::max(seen.max, rect.max)};
        }
        return seen;
    };
    // Measures at each shape for the given number of guests, who must have joined before the call.
    // Only the places actually taken are compared.
    const auto check = [&](int guests) {
        for (const Resolution size : {Resolution{1024, 768}, Resolution{1280, 720}, Resolution{2560, 1080}}) {
            SCOPED_TRACE(fmt::format("{} wide, {} guests", size.width, guests));
            game.GetHost().SetResolution(size);
            game.Run(1);
            const Rect seen = box();
            EXPECT_EQ(seen.Intersection(Rect{Vec2(0), Vec2(size.width, size.height)}), seen);
            std::vector<std::string> others{"Main/Container/Places", "Main/Container/Extras", "Main/Container/Loadout",
                                            "Main/Container/Start"};
            for (int place = 1; place <= guests; ++place) {
                others.push_back(fmt::format("Main/Container/Party/Slot{}/AbilityLayer", place));
            }
            for (const std::string& path : others) {
                const Rect other = FindNode(path)->Get<Widget>()->ScreenRect();
                EXPECT_TRUE(seen.Intersection(other).IsEmpty())
                    << "the box at " << seen.min.x << "," << seen.min.y << "-" << seen.max.x << "," << seen.max.y
                    << " meets " << path;
            }
        }
    };
    // The guests add up from call to call: none, then one by pad 2, then three with pads 3 and 4.
    check(0);
    game.Plug(1);
    game.PressPad(2, PadControl::Action1);
    check(1);
    for (int pad = 3; pad <= 4; ++pad) game.PressPad(pad, PadControl::Action1);
    check(3);
}

// At 21:9 the arena cards and the rules used to stretch over the whole width, a caption far from its switch.
TEST_F(MainMenu, ACustomMatchsPagesStandTogetherInTheMiddleOfAWideScreen) {
    game.Run(3);
    game.Click("ModeButton");
    game.Click("Custom/Face/Create");
    game.Wait("CustomCreate");
    const auto rect = [](const char* path) { return FindNode(path)->Get<Widget>()->ScreenRect(); };
    for (const Resolution size : {Resolution{2560, 1080}, Resolution{1024, 768}}) {
        SCOPED_TRACE(size.width);
        game.GetHost().SetResolution(size);
        // The simple page has to be measured first, since the advanced one is opened from it.
        // Accept closes the advanced page again, so the next size also starts on the simple one.
        for (const auto& [page, wide, side, button] : {
                 std::tuple{"CustomCreate/Container/SimpleMenu", "SimpleMenu/Arenas", "SimpleMenu/Options", "Create"},
                 std::tuple{"CustomCreate/Container/AdvancedMenu", "AdvancedMenu/Rules", "AdvancedMenu/Side", "Accept"},
             }) {
            SCOPED_TRACE(page);
            if (std::string_view(page).ends_with("AdvancedMenu")) game.Click("Options/Advanced");
            game.Run(1);
            // Lengths are meant for a height of 720 and scale with it. At 1080 a unit is 1.5
            // pixels, so the wide part may take at most 1500 of the 2560 pixels and the gap beside
            // it is 36.
            const float unit = static_cast<float>(size.height) / 720;
            const Rect whole = rect(page);
            EXPECT_LE(rect(wide).Size().x, 1000 * unit);
            // Equal margins on the left and right mean that the page stands in the middle.
            EXPECT_NEAR(whole.min.x, size.width - whole.max.x, 2);
            EXPECT_NEAR(rect(side).min.x - rect(wide).max.x, 24 * unit, 2);
            const Rect screen{Vec2(0), Vec2(size.width, size.height)};
            EXPECT_EQ(rect(button).Intersection(screen), rect(button));
            if (std::string_view(page).ends_with("AdvancedMenu")) game.Click("Accept");
        }
    }
}

// The regions used to be bare codes such as "CAE" and "RUE".
TEST_F(MainMenu, EveryServerRegionSaysWhereItIsInThePlayersLanguage) {
    using namespace testing;
    Localization::Current().SetLanguage("German");
    game.Click("Corner/Settings");
    game.Click("Entries/Server");
    game.Wait("SettingsServer");
    game.Run(1);
    const std::vector<Ref<Node>> regions = FindNode("SettingsServer/Container/Body/Regions/Content")->Children();
    // With an empty list the loop would check nothing and the test would pass for no reason.
    ASSERT_THAT(regions, Not(IsEmpty()));
    std::set<std::string> places;
    for (const Ref<Node>& region : regions) {
        const Ref<Node> place = region->FindBelow("Place");
        ASSERT_TRUE(place && place->ActiveInHierarchy()) << region->Name();
        const std::string text = place->Get<Label>()->Text();
        // A text that still begins with "Menu/" would be the term itself and not its translation.
        EXPECT_THAT(text, Not(AnyOf(IsEmpty(), StartsWith("Menu/")))) << region->Name();
        places.insert(text);
        const Rect button = region->Get<Widget>()->ScreenRect();
        EXPECT_EQ(place->Get<Widget>()->ScreenRect().Intersection(button), place->Get<Widget>()->ScreenRect())
            << text << " juts out of " << region->Name();
    }
    // The set drops duplicates, so equal sizes mean that no two regions carry the same
    // description.
    EXPECT_EQ(places.size(), regions.size());
    EXPECT_TRUE(places.contains("Kanada Ost"));
}

TEST(Settings, StoredChoicesOutsideTheListsCountAsAbsent) {
    // The stored choices have to be in place before the game starts and reads them, hence the hook
    // on the host.
    Driver game({.prepareHost = [](HeadlessHost& host) {
        host.GetPreferences().SetInt("GraphicsSettingsVersion", 2);
        host.GetPreferences().SetInt("QUALITY", 9);
        host.GetPreferences().SetInt("LIMITFPS", 2);
    }});
    game.StartOffline();
    // Compared with a freshly made RenderQuality, so the test goes on holding if the default level
    // changes.
    EXPECT_EQ(AppState<RenderQuality>().Level(), RenderQuality().Level());
    EXPECT_EQ(game.GetHost().TargetFrameRate(), 30);
    // The target rate depends on the environment as well: 30 in the menu and 60 after the switch
    // to Default.
    UIManager::Instance()->Switch(GameEnvironment::Default, 0);
    EXPECT_EQ(game.GetHost().TargetFrameRate(), 60);
}

// A desktop's graphics page has the window's size and full screen as well, which change at once; a phone's has not.
TEST(Settings, TheGraphicsPageOffersTheWindowWhereThereIsOne) {
    for (const Platform platform : {Platform::Windows, Platform::Android}) {
        SCOPED_TRACE(static_cast<int>(platform));
        Driver game({.host = {.platform = platform}});
        game.StartOffline();
        game.Click("Corner/Settings");
        game.Click("Entries/Graphics");
        game.Expect("Quality");
        if (platform == Platform::Android) {
            EXPECT_FALSE(game.Shows("Full screen"));
            EXPECT_FALSE(game.Shows("1280 x 720"));
            // A phone has no window to set, so the clicks below would find no buttons there.
            continue;
        }
        game.Expect("1280 x 720");
        game.Click("Resolution/Choice/Right");
        // The size is read without running on, so the choice has to reach the window at once. The
        // extra parentheses keep the macro from splitting its argument at the comma.
        EXPECT_EQ(game.GetHost().ScreenSize(), (Resolution{1920, 1080}));
        game.Click("FullScreen/Choice/Right");
        EXPECT_TRUE(game.GetHost().IsFullScreen());
    }
}

TEST(Settings, APhoneOffersTouchControlsAndOfflineNoPageOpens) {
    Driver game({.host = {.platform = Platform::Android}});
    game.StartOffline();
    for (const char* online : {"Shop", "Friends", "Tournaments"}) EXPECT_FALSE(game.Shows(online)) << online;
    game.Click("Corner/Settings");
    game.Click("Documents/TermsOfUse");
    // The button can be clicked offline, but no page may reach the host.
    EXPECT_THAT(game.GetHost().openedUrls, testing::IsEmpty());
    EXPECT_FALSE(game.Shows("Leave the game"));
    game.Click("Entries/MobileControls");
    game.Click("Floating");
    // The choice is stored at the click, with no need to leave the page first.
    EXPECT_EQ(Preferences::Current().GetInt("TouchJoystickType"), 1);
}

}  // namespace

}  // namespace fizzwick
