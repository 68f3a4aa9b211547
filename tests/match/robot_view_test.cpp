/*
 * Tests what a match shows and plays: flames, abilities, ghosts, emoji bubbles, sounds and
 * cameras. The tests set up a situation by placing robots and editing the simulation's frame, or
 * raise an event directly, then run the game and look at the scene's nodes by name or path.
 * Pressed keys go through the game as a player's would. `Picture` is called at telling moments
 * along the way. As the views follow the simulation with some delay, most checks come after a
 * short run or wait for a condition.
 */
#include <algorithm>
#include <set>

#include "engine/audio.h"
#include "engine/render.h"
#include "framework/core/events.h"
#include "framework/layers/ui_manager.h"
#include "framework/records/emoji_message.h"
#include "match/arena_fixture.h"
#include "match/cameras/camera_director_manager.h"
#include "match/cameras/camera_manager.h"
#include "match/views/effects.h"
#include "match/views/little_guy.h"
#include "progression/robot/character_component.h"

namespace fizzwick {
namespace {

using namespace Simulation;

// Seven by five cells with {0, 0} in the middle: the left column is x = -3 and the top row is 2.
// The crate in the fourth row is thus at {0, -1}, just below the centre.
const std::vector<std::string> kYard = {
    "1 . . . x . .",  //
    ". # . . . # .",  //
    ". . . . . . .",  //
    ". # . x . # .",  //
    ". . . . . . 2",
};

class RobotViewTest : public ArenaTest {
protected:
    // False also when a parent of the part is hidden, not just the part itself.
    static bool IsShown(int player, std::string_view part) {
        return ViewOf(player).FindBelow(part)->ActiveInHierarchy();
    }

    bool Appears(std::string_view path) {
        return game.RunUntil([path] { return static_cast<bool>(FindNode(path)); });
    }

    // The scene has many virtual cameras; this names the one that the main camera follows at the
    // moment.
    static std::string LiveCamera() {
        return CameraDirectorManager::Instance()->MainCamera()->Get<CameraBrain>()->Live()->Name();
    }
};

TEST_F(RobotViewTest, FlameCoversTheCellsThatKillAndThenGoesBackToThePool) {
    StartDuel(kYard);
    Put(0, {0, 0});
    Robot(0).Fields.BombReach = 2;
    game.PressKey(Key::Space, 0.1);
    // The bomb stays at {0, 0}. Its owner moves out of the blast, and the other robot stands on
    // the last cell of the right arm, two away.
    Put(0, {-3, 2});
    Put(1, {2, 0});
    game.Run(2.6);
    Picture("fuse");
    ASSERT_TRUE(game.RunUntil([] { return Robot(1).Fields.Deceased; }));
    game.Run(0.08);
    Picture("blast");

    // A multiset, so that two flames on one cell would fail the comparison as well as a missing
    // one.
    std::multiset<std::pair<float, float>> flames;
    for (const Ref<Explosion>& flame : FindComponents<Explosion>()) {
        flames.emplace(flame->GetNode().Position().x, flame->GetNode().Position().z);
    }
    // The arms reach two cells to the left, to the right and upwards. The one downwards is stopped
    // at once by the crate at {0, -1}, which bursts instead of showing a flame.
    EXPECT_EQ(flames, (decltype(flames){{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}));
    EXPECT_TRUE(FindNode("BoxExplosion"));
    // Each burning piece shakes the camera by the same amount.
    EXPECT_GT(Explosion::Explosions(), 0);
    // With seven pieces burning, for example, the gain would be 0.42.
    EXPECT_FLOAT_EQ(FindNode("RoundCam")->Get<CameraNoise>()->amplitudeGain,
                    0.06f * static_cast<float>(Explosion::Explosions()));
    EXPECT_FALSE(IsShown(1, "BotRig") || IsShown(1, "NameTag"));
    game.Run(0.45);
    Picture("death");

    game.Run(1.5);
    Picture("round_won");
    EXPECT_LT(ViewOf(0).Find("Stance")->Forward().z, -0.99f) << "the winner faces the camera";
    // The count must return to zero, or the camera would go on shaking in the next round.
    EXPECT_EQ(Explosion::Explosions(), 0);
    EXPECT_EQ(LiveCamera(), "RoundCam") << "only the match's winner gets a shot";
    game.AwaitRound();
    EXPECT_TRUE(IsShown(1, "BotRig") && IsShown(1, "NameTag"));
}

TEST_F(RobotViewTest, ABombFarFromTheArenasCentreIsHeardByTheRobotBesideIt) {
    Start("workshop", GameMode::Custom, [](RuntimeConfig& config) {
        MapPreset preset;
        preset.SetLayout({
            "1 . . . . . . . . . . . . . . . . . . . .",  //
            ". . . . . . . . . . . . . . . . . . . . .",  //
            ". . . . . . . . . . . . . . . . . . . . 2",
        });
        // The layout is worked out by a preset and copied over with its size: 21 by 3 cells, so x
        // runs from -10 to 10 and the bomb at -9 lies near the left end.
        config.MapLayoutData = preset.MapLayoutData;
        config.GridWidth = preset.GridWidth;
        config.GridHeight = preset.GridHeight;
        config.WinsRequired = 1;
    });
    game.AwaitRound();
    ASSERT_EQ(CameraDirectorManager::Instance()->CurrentCameraTarget.Get(), &ViewOf(0));
    Put(0, {-9, 0});
    game.PressKey(Key::Space, 0.1);
    Put(0, {-9, -1});
    // Looks for a source that is playing the clip right now, so it has to be asked frame by frame
    // while the fuse burns.
    const auto bombHeard = [bang = Sound::Find("bomb_tiny")] {
        return std::ranges::any_of(FindComponents<AudioSource>(), [&](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->clip == bang;
        });
    };
    EXPECT_TRUE(game.RunUntil(bombHeard, 4));
}

TEST_F(RobotViewTest, EachAbilityShowsItselfAndClearsUp) {
    struct Case {
        std::string_view ability;
        Point from;
        Simulation::Direction looking;
        /// Shown while it lasts, and the seconds from then to a good picture.
        std::string_view sign;
        double pose;
    };
    // Cells and directions are chosen to give each ability something to act on: the jump starts
    // left of the crate at {0, -1}, the kick faces a bomb on the next cell, and the stun looks
    // along the row to the other robot at {3, 0}.
    const Case kCases[] = {
        {"shield-ability", {0, 0}, Simulation::Direction::Down, "Attachments/Shield", 0.2},
        {"stun-ability", {-3, 0}, Simulation::Direction::Right, "Dash(Clone)", 0.2},
        {"stun-ability", {0, 0}, Simulation::Direction::Right, "Attachments/Stunned", 0.1},
        {"jump-ability", {-1, -1}, Simulation::Direction::Right, "Jump(Clone)", 0.3},
        {"ghost-ability", {0, 0}, Simulation::Direction::Down, "Ghost(Clone)", 0.6},
        {"build-ability", {0, 0}, Simulation::Direction::Right, "Brick(Clone)/Dust", 0.25},
        {"kick-ability", {-3, 0}, Simulation::Direction::Right, "Hit(Clone)", 0.1},
        {"trigger-ability", {0, 0}, Simulation::Direction::Down, "TriggerBomb(Clone)", 0.3},
        {"remote-ability", {0, 0}, Simulation::Direction::Down, "Attachments/Gamepad", 0.3},
    };
    // One match serves all cases, so an ability that leaves something behind would disturb the
    // next.
    StartDuel(kYard);
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.ability);
        Frame& frame = EditFrame();
        Put(0, test.from, test.looking);
        Put(1, {3, 0}, Simulation::Direction::Down);
        AbilityContainer& slot = Robot(0).Abilities.A;
        slot.Equip(frame.Assets().Find<AbilityData>(test.ability));
        // Set by hand, so that no case has to wait for a cooldown.
        slot.State = AbilityState::Ready;
        if (test.ability == "kick-ability")
            frame.CreateBomb()->PlaceTrigger(frame, Robot(0), frame.GetCell(FPVector2{-2, 0}), 90);
        // The shield keeps the other robot alive through the bombs, but it has to be off where
        // that robot is to be stunned.
        Robot(1).Fields.Shielded = test.ability != "stun-ability";
        game.Run(0.4);

        game.PressKey(Key::U, 0.05);
        ASSERT_TRUE(Appears(test.sign));
        if (test.ability == "remote-ability") game.PressKey(Key::A, 0.3);
        // The first press lays the bomb and the second sets it off. In between the robot steps to
        // a diagonal cell, which the arms of the blast do not cross.
        if (test.ability == "trigger-ability") {
            Put(0, {-1, 1}, Simulation::Direction::Down);
            game.PressKey(Key::U, 0.05);
        }
        game.Run(test.pose);
        // Numbered by the place in the table, as the ability's name is not unique there.
        Picture(fmt::format("ability_{}", &test - kCases));

        // The arena survives the bombs of this test, but its robots would not.
        Robot(0).Fields.Shielded |= test.ability != "shield-ability";
        // The brick would stand for good, so a bomb beside it clears it away; otherwise its sign
        // would never disappear.
        if (test.ability == "build-ability") {
            frame.CreateBomb()->PlaceTrigger(frame, Robot(0), frame.GetCell(FPVector2{0, 0}), 1);
        }
        // Over means that the sign is gone, the ability has ended and none of the robot's bombs is
        // left to go off in the next case.
        const auto isOver = [&] {
            return !FindNode(test.sign) && !Robot(0).Abilities.A.IsActive() && Robot(0).Fields.BombsActive == 0;
        };
        EXPECT_TRUE(game.RunUntil(isOver, 6));
        game.Run(0.5);
    }
}

TEST_F(RobotViewTest, AGhostIsFaintToItsPlayerAndHiddenFromTheOthers) {
    Start("workshop");
    game.AwaitRound();
    // Raises the events alone, without the simulation using an ability, so just the views'
    // reaction is tested.
    const auto ghost = [](int player, bool on) {
        const EntityRefVuzoraVad man = Robot(player).EntityRef();
        on ? SimulationEvent<EventAbilityActivated>().Raise({{}, kGhostAbility, man})
           : SimulationEvent<EventAbilityDeactivated>().Raise({{}, kGhostAbility, man});
    };
    const auto alpha = [] { return ViewOf(0).FindInChildren<MeshRenderer>()->SharedMaterial()->baseColor.a; };

    ghost(0, true);
    ghost(1, true);
    EXPECT_FLOAT_EQ(alpha(), 0.2f);
    EXPECT_TRUE(IsShown(0, "NameTag"));
    // Player 0 is the one at this device and keeps a faint robot with its name; player 1 vanishes
    // together with the name, which would give the place away.
    EXPECT_FALSE(IsShown(1, "BotRig") || IsShown(1, "NameTag"));

    ghost(0, false);
    ghost(1, false);
    EXPECT_FLOAT_EQ(alpha(), 1);
    EXPECT_TRUE(IsShown(1, "BotRig") && IsShown(1, "NameTag"));
}

TEST_F(RobotViewTest, AnEmojiIsShownOverItsSenderUnlessItIsUnknownOrOut) {
    Start("workshop");
    game.Run(0.2);
    Events::Instance()->FireOnReceivedEmojiMessage({"peer", 1, Emojis::QuilloLaugh});
    // A number that stands for no emoji, as a message from elsewhere may carry. Robot 0 has sent
    // nothing and serves as the comparison.
    Events::Instance()->FireOnReceivedEmojiMessage({"peer", 2, static_cast<Emojis>(99)});
    game.Run(1);
    EXPECT_TRUE(IsShown(1, "SpeechBubble"));
    EXPECT_FALSE(IsShown(0, "SpeechBubble") || IsShown(2, "SpeechBubble"));
    // The bubble is still there after 1 second and gone after 1.6.
    game.Run(0.6);
    EXPECT_FALSE(IsShown(1, "SpeechBubble"));

    game.AwaitRound();
    Kill(3);
    Events::Instance()->FireOnReceivedEmojiMessage({"peer", 3, Emojis::QuilloLaugh});
    game.Run(0.5);
    EXPECT_FALSE(IsShown(3, "SpeechBubble"));
}

TEST_F(RobotViewTest, AnEmojiBubbleStaysOnScreenBesideTheNameOfARobotInTheTopRow) {
    Start("workshop");
    game.AwaitRound();
    for (const int player : {0, 1, 2, 3}) {
        Events::Instance()->FireOnReceivedEmojiMessage({"peer", player, Emojis::QuilloLaugh});
    }
    game.Run(0.5);
    const Ref<Camera> camera = Camera::Main();
    const Rect screen = camera->PixelRect();
    for (const int player : {0, 1, 2, 3}) {
        SCOPED_TRACE(player);
        ASSERT_TRUE(IsShown(player, "SpeechBubble"));
        const Vec3 bubble = camera->WorldToScreen(ViewOf(player).FindBelow("SpeechBubble")->Position());
        const Vec3 name = camera->WorldToScreen(ViewOf(player).FindBelow("NameTag")->Position());
        // The bubble is about 50 pixels across at this size.
        EXPECT_TRUE(screen.Grown(-25).Contains(Vec2(bubble)));
        // Keeping the bubble on the screen must not push it onto the name.
        EXPECT_GT(glm::length(Vec2(bubble - name)), 30);
    }
}

TEST_F(RobotViewTest, TheCamerasLeadFromTheIntroPastASpectatorToThePodium) {
    // One win decides the match, so the first round leads straight on to the winner's shot and the
    // podium.
    Start("workshop", GameMode::Brawl, [](RuntimeConfig& config) { config.WinsRequired = 1; });
    const Ref<CameraDirectorManager> cameras = CameraDirectorManager::Instance();
    game.Run(2);
    EXPECT_EQ(LiveCamera(), "FlyCam");
    Picture("match_start");
    game.Run(9);
    EXPECT_EQ(LiveCamera(), "ZoomCam");
    Picture("round_start");
    game.AwaitRound();
    EXPECT_EQ(CameraManager::Instance()->GetActiveCamera(), cameras->MainCamera());
    EXPECT_EQ(cameras->CurrentCameraTarget.Get(), &ViewOf(0));
    EXPECT_EQ(LittleGuy::CurrentPredictionTarget(), Robot(0).EntityRef());

    const std::pair<std::function<void()>, std::string_view> kChoices[] = {
        {[&] { cameras->SetMainCamera(); }, "Overview"},
        {[&] { cameras->SpectatePrevious(); }, "Right"},
        {[&] { cameras->SpectateNext(); }, "Above"},
        {[&] { cameras->SetSpectateCameraTarget(Robot(2).EntityRef()); }, "SpectateCam"},
    };
    for (const auto& [choose, camera] : kChoices) {
        choose();
        // A single frame is enough for the chosen camera to become the live one.
        game.Frame();
        EXPECT_EQ(LiveCamera(), camera);
    }

    for (const int player : {1, 2, 3}) Kill(player);
    game.Run(2);
    EXPECT_EQ(LiveCamera(), "WinnerCam");
    Picture("winner");
    EXPECT_TRUE(
        game.RunUntil([] { return UIManager::Instance()->ActiveEnvironment == GameEnvironment::VictoryScreen; }, 5));
    game.Run(2);
    Picture("podium");
}

TEST_F(RobotViewTest, AnEmojiBubbleStaysWhollyOnScreenWhileTheCameraFliesIn) {
    // The intro's cameras sweep over the top row fast, so that a bubble placed for the last frame's camera would be
    // drawn past the edge.
    for (const std::string_view arena : {"workshop", "scrap-island", "warehouse", "courtyard", "carousel", "pinwheel",
                                         "assembly-line", "sorting-hall"}) {
        // A wide, a narrow and a very wide screen, as the shape decides how close the top row is
        // to the edge.
        for (const Resolution size : {Resolution{1280, 720}, Resolution{1024, 768}, Resolution{2560, 1080}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", arena, size.width, size.height));
            game.Options().size = size;
            game.GetHost().SetResolution(size);
            Start(arena);
            int seen = 0;
            for (int frame = 0; frame < 900; ++frame) {
                // A bubble vanishes after a while, so all four robots send again every 60 frames
                // to keep them up through the flight.
                if (frame % 60 == 0) {
                    for (const int player : {0, 1, 2, 3}) {
                        Events::Instance()->FireOnReceivedEmojiMessage({"peer", player, Emojis::QuilloLaugh});
                    }
                }
                game.Frame();
                // Fetched anew in every frame, together with its screen, since the view changes
                // all the time during the intro.
                const Ref<Camera> camera = Camera::Main();
                const Rect screen = camera->PixelRect();
                for (const int player : {0, 1, 2, 3}) {
                    if (!IsShown(player, "SpeechBubble")) continue;
                    const Node& bubble = *ViewOf(player).FindBelow("SpeechBubble");
                    const Vec3 at = camera->WorldToScreen(bubble.Position());
                    // Half the sprite's size times the length of the matrix's up axis, which is
                    // the bubble's half height in the world with its scale included.
                    const float reach =
                        bubble.Get<SpriteRenderer>()->size / 2 * glm::length(Vec3(bubble.WorldMatrix()[1]));
                    const Vec3 up = camera->GetNode().Rotation() * kUp;
                    // The same half height in pixels: the distance on the screen between the
                    // centre and a point that far up as the camera sees it. On a screen 720 pixels
                    // high, bubbles with more than 180 are passed over below.
                    const float half = std::abs(camera->WorldToScreen(bubble.Position() + up * reach).y - at.y);
                    // Not drawn, or as tall as half the screen: a camera that flies past a robot.
                    if (at.z < camera->nearPlane || 4 * half > screen.Size().y) continue;
                    ++seen;
                    // Two opposite corners inside the screen mean that the whole square is.
                    EXPECT_TRUE(screen.Contains(Vec2(at) - half) && screen.Contains(Vec2(at) + half))
                        << "frame " << frame << ", player " << player << ": " << at.x << "," << at.y << " ± " << half;
                }
            }
            // Without this, a run in which no bubble ever qualified would pass.
            EXPECT_GT(seen, 0);
            game.Stop();
            // Stops at the first combination that fails, after the game has been shut down,
            // instead of repeating the messages for the rest of the 24.
            if (HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace fizzwick
