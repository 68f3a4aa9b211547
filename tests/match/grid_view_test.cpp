/*
 * Plays matches in several arenas and checks that the scene agrees with the simulation's frame,
 * that drawing stays within its budget and that the HUD and the screen's edges hide nothing
 * important. The tests often edit the verified frame to reach a situation quickly, then run the
 * game so that the views can follow before anything is compared. Grid points count from the
 * arena's corner and scene positions from its centre, so the helpers convert between them by
 * subtracting Bounds().Centre().
 */
#include "match/arena/grid_view.h"

#include <set>

#include "engine/render.h"
#include "match/arena/conveyor_belt_controller.h"
#include "match/arena/the_zone.h"
#include "match/arena_fixture.h"
#include "match/cameras/camera_director_manager.h"
#include "match/session/session_runner.h"
#include "match/views/effects.h"
#include "simulation/assets/simulation_assets.h"

namespace fizzwick {
namespace {

using namespace Simulation;
using Shown = std::multiset<std::tuple<int, int, CellContent>>;

class GridViewTest : public ArenaTest {
protected:
    /// What stands in the scene unburnt is what the frame holds, no more and no less.
    static void ExpectSceneToMatchFrame() {
        const Frame& frame = CurrentFrame();
        Shown wanted;
        for (const CellData& cell : frame.Grid()) {
            if (!cell.IsValid()) continue;
            const Point at = cell.Point - frame.Bounds().Centre();
            // Every valid cell has a floor tile, entered as None, and what stands on it is a
            // second entry. A block two to the right of the centre gives (2, 0, None) and (2, 0,
            // its content).
            wanted.emplace(at.X, at.Y, CellContent::None);
            // A bomb takes over the content of its cell, so what the cell held before is read from
            // the bomb. The bomb itself is not expected among the WallRefs.
            const Bomb* bomb = cell.Content == CellContent::Bomb ? frame.GetBomb(cell.Data.Bomb) : nullptr;
            const CellContent content = bomb ? bomb->Fields.PreviousCellContent : cell.Content;
            if (content != CellContent::None && content != CellContent::Bomb) wanted.emplace(at.X, at.Y, content);
        }
        Shown shown;
        for (const Ref<WallRef>& view : FindComponents<WallRef>()) {
            const Ref<MeshRenderer> renderer = view->GetNode().FindInChildren<MeshRenderer>();
            // A burning or charred view can still be in the scene when its cell no longer counts,
            // so it is left out.
            if (renderer && renderer->overrides.burnAmount) continue;
            shown.emplace(view->RoundedPosition().X, view->RoundedPosition().Y, view->Content);
        }
        Shown differences;
        // The algorithm needs sorted ranges, which multisets are. The result holds both missing
        // and surplus views, and a view that is there twice shows up as well.
        std::ranges::set_symmetric_difference(shown, wanted, std::inserter(differences, differences.end()));
        EXPECT_THAT(differences, testing::IsEmpty()) << "at tick " << frame.Number();
    }

    void PlayAndCompare(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            // Comparing after every second catches a mismatch that a later change would cover up,
            // and the message names its tick.
            game.Run(1);
            ExpectSceneToMatchFrame();
        }
    }

    /// Where the whole of the large island is in view, its 1,600 tiles, 950 crates and blocks and fifty robots are
    /// more triangles than Low's budget, even with far crates, blocks and robots' parts plainer and inner tiles only
    /// their tops; the calls stay within theirs.
    void ExpectWithinBudget(bool wholeIsland = false) {
        // Draw calls are checked at both levels, triangles only at 0. The loop leaves the quality
        // at level 2 for the rest of the test.
        for (const int level : {0, 2}) {
            game.GetApp().Get<RenderQuality>().SetLevel(level);
            const Shot shot = game.GetApp().Get<FramePlanner>().Plan({1280, 720}).back();
            EXPECT_LE(shot.DrawCalls(), 130) << "the HUD needs the rest of 150";
            if (level == 0) EXPECT_LE(shot.Triangles(), wholeIsland ? 56'000 : 40'000);
        }
    }

    /// The players' cards are on the left, and the clock is at the top.
    static void ExpectCornersClearOfTheHud() {
        const Camera& camera = *CameraDirectorManager::Instance()->MainCamera();
        const Vec2 screen = camera.PixelRect().Size();
        // The margins are given for a screen 720 pixels high and grow with its height. At 1024x768
        // they are about 235 and 85 pixels.
        const Rect free{Vec2(220, 80) * screen.y / 720.0f, screen};
        // The scene's origin is the arena's centre, so the centre's grid coordinates are also the
        // distances to its edges.
        const Point half = CurrentFrame().Bounds().Centre();
        for (const Vec2 side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            EXPECT_TRUE(free.Contains(
                camera.WorldToScreen({side.x * static_cast<float>(half.X), 0, side.y * static_cast<float>(half.Y)})));
        }
    }

    // Takes a grid point, not one counted from the centre, and returns null where there is no
    // floor.
    static Ref<MeshRenderer> FloorAt(Point point) {
        for (const Ref<WallRef>& view : FindComponent<GridView>()->ViewsAt(point)) {
            if (view->Content == CellContent::None) return view->Get<MeshRenderer>();
        }
        return {};
    }
};

TEST_F(GridViewTest, EveryArenaShowsItsCellsWithinTheDrawingBudget) {
    const SharedAssets assets = LoadSimulationAssets();
    for (const MapPreset* preset : assets->All<MapPreset>()) {
        // A large arena is seen a part at a time, and the zone's test below holds it to the budget.
        if (preset->Guid.starts_with("tutorial") || preset->ArenaType == CustomArenaType::Large) continue;
        const std::string& arena = preset->Guid;
        SCOPED_TRACE(arena);
        Start(arena);
        FindNode("Logo")->SetActive(false);
        // The corners are measured through the main camera, so it has to be the one in use when
        // the budget and the picture are taken.
        CameraDirectorManager::Instance()->SetMainCamera();
        game.Run(1);
        ExpectSceneToMatchFrame();
        ExpectWithinBudget();
        ExpectCornersClearOfTheHud();
        Picture(arena);
    }
    // The last arena of the loop is still running here, so the narrower screen is tried on that
    // one alone.
    game.GetHost().SetResolution({1024, 768});
    game.Run(0.1);
    ExpectCornersClearOfTheHud();
}

TEST_F(GridViewTest, TheLogoOverTheIntroIsWholeOnEveryShapeOfScreen) {
    for (const Resolution size : {Resolution{1280, 720}, Resolution{2560, 1080}, Resolution{1024, 768}}) {
        for (const char* arena : {"scrap-island", "workshop"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", arena, size.width, size.height));
            game.GetHost().SetResolution(size);
            Start(arena, std::string_view(arena) == "workshop" ? GameMode::Brawl : GameMode::BattleRoyale);
            const Camera& camera = *CameraDirectorManager::Instance()->MainCamera();
            for (int step = 0; step < 4; ++step) {
                game.Run(0.5);
                const Node& letters = *FindNode("Fizzwick");
                // Column 1 of the world matrix is the node's up axis, and its length is the
                // vertical scale. It turns the text's size into a height above its centre.
                const float reach = 0.6f * letters.Get<WorldText>()->size * glm::length(Vec3(letters.WorldMatrix()[1]));
                const Vec3 top = camera.WorldToScreen(letters.Position() + kUp * reach);
                // Screen y grows downwards, so the top of the letters must stay below a margin of
                // 3 percent, about 22 pixels on a screen 720 high.
                EXPECT_GT(top.y, 0.03f * static_cast<float>(size.height)) << "at " << step;
            }
        }
    }
}

TEST_F(GridViewTest, SuddenDeathWarnsAndBurnsAndTheNextRoundMendsIt) {
    Start("carousel", GameMode::Brawl, [](RuntimeConfig& config) { config.RoundTimeInSec = 21; });
    game.AwaitRound();
    Robot(0).Fields.Shielded = true;
    PlayAndCompare(8);
    // Ends the countdown at once, so that sudden death begins without the rest of the round being
    // played.
    EditFrame().Global().RoundTimer.Time = 0;
    game.Run(1);
    const Point first = CurrentFrame().Global().SuddenDeath.CurrentTilePos;
    // The same tile is kept through the whole test: it is tinted as a warning, then gone from
    // view, and in the next round it must have lost its tint.
    const Ref<MeshRenderer> tile = FloorAt(first);
    EXPECT_TRUE(tile->overrides.baseColor);
    EXPECT_FALSE(FloorAt(CurrentFrame().Bounds().Centre())->overrides.baseColor);
    EXPECT_TRUE(FindNode("SuddenDeathArrow(Clone)"));
    Picture("sudden_death_warning");

    PlayAndCompare(8);
    EXPECT_FALSE(tile->GetNode().ActiveSelf());
    Picture("sudden_death");

    for (int player = 0; player < 4; ++player) {
        // Some robots may have died already, and the count is read again before each kill so that
        // one is left to win the round.
        if (!Robot(player).Fields.Deceased && CurrentFrame().GetAlivePlayerCount() > 1) Kill(player);
    }
    game.AwaitRound();
    ExpectSceneToMatchFrame();
    EXPECT_FALSE(tile->overrides.baseColor);
}

TEST_F(GridViewTest, BeltsPointTheWayThatTheyCarry) {
    Start("carousel");
    game.Run(0.1);
    // The first pass checks the belts as the arena starts them, the second after the direction has
    // been switched.
    for (int presses = 0; presses < 2; ++presses) {
        for (const Ref<ConveyorBeltController>& belt : FindComponents<ConveyorBeltController>()) {
            const Frame& frame = CurrentFrame();
            const Point way = Offset(frame.GetCell(ToVector(belt->RoundedPosition())).GetCurrentDirection(frame));
            // A belt's model faces against its motion, hence the minus sign.
            EXPECT_LT(glm::distance(-belt->GetNode().Forward(), Vec3(way.X, 0, way.Y)), 0.01f);
        }
        EditFrame().Global().IsConveyorPrimaryDirection = false;
        // Writing to the frame raises no event, so the test raises the one that tells the views of
        // the change.
        SimulationEvent<EventConveyorChangedDirection>().Raise({{}, false});
    }
}

TEST_F(GridViewTest, AGeneratedArenaIsShownAndSoIsOneThatIsJoinedLate) {
    Start("workshop", GameMode::Custom, [](RuntimeConfig& config) {
        // Without a layout the arena is generated from the width and height.
        config.MapLayoutData.clear();
        config.GridWidth = config.GridHeight = 15;
    });
    game.AwaitRound();
    // One robot has to be dead before the snapshot is taken, so that the late joiner is tested
    // with both living and dead robots.
    Kill(1);
    PlayAndCompare(6);
    Picture("generated");

    SessionRunner::StartGame("driver", 4,
                             {RunningGame()->RuntimeConfig(), SessionMode::Local, RunningGame()->TakeSnapshot()});
    game.Run(0.5);
    ExpectSceneToMatchFrame();
    for (int player = 0; player < 4; ++player) {
        // Both sides are booleans, so this demands that the rig is active exactly when the robot
        // is alive.
        EXPECT_NE(ViewOf(player).FindBelow("BotRig")->ActiveSelf(), Robot(player).Fields.Deceased) << player;
    }
}

TEST_F(GridViewTest, TheIslandLeavesOutOnlyTheSidesOfItsTilesThatNoCameraSees) {
    Start("scrap-island", GameMode::BattleRoyale);
    game.Run(0.5);
    const Frame& frame = CurrentFrame();
    const auto isTop = [](const Ref<MeshRenderer>& tile) { return tile && tile->mesh->name == "arena/cliff_top"; };
    // A tile may lack its sides only if it has floor on all four sides; diagonal neighbours do not
    // matter.
    const auto enclosed = [&](Point point) {
        return std::ranges::all_of(std::array{Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}},
                                   [&](Point step) { return FloorAt(point + step) != nullptr; });
    };
    int tops = 0;
    std::optional<Point> inner;
    for (const CellData& cell : frame.Grid()) {
        const Ref<MeshRenderer> tile = cell.IsValid() ? FloorAt(cell.Point) : nullptr;
        if (!isTop(tile)) continue;
        ++tops;
        EXPECT_TRUE(enclosed(cell.Point)) << "the side of a tile at the shore or by a hole is missing";
        // Picks a tile whose right-hand neighbour is also only a top, since that neighbour must
        // change its mesh when this one goes.
        if (!inner && isTop(FloorAt(cell.Point + Point{1, 0}))) inner = cell.Point;
    }
    EXPECT_GT(tops, 1000) << "of the island's 1,609 tiles";
    ASSERT_TRUE(inner);

    // Removes the cell from the view alone. The frame still has it, so the scene is not compared
    // with the frame afterwards.
    FindComponent<GridView>()->DestroyCell(frame.GetCell(*inner));
    const Ref<MeshRenderer> beside = FloorAt(*inner + Point{1, 0});
    ASSERT_TRUE(beside);
    EXPECT_EQ(beside->mesh->name, "arena/cliff_tile") << "the hole shows the side of its neighbour";
}

TEST_F(GridViewTest, TheZoneClosesInAndLeavesCharredTiles) {
    Start("scrap-island", GameMode::BattleRoyale, [](RuntimeConfig& config) {
        config.BattleRoyaleConfig.ZoneRadius = {22, 16};
        config.BattleRoyaleConfig.ZoneSpeed = {2, 2};
    });
    BattleRoyale& zone = EditFrame().Global().BattleRoyale;
    // Moves the zone's end point one cell to the right of the centre, which is why the wall is
    // expected at (1, 0, 0) below.
    zone.AvailableEndpoints.at(zone.CurrentEndpointIndex) = CurrentFrame().Bounds().Centre() + Point{1, 0};
    game.Run(2);
    ExpectWithinBudget(true);
    Picture("royale_intro");

    game.AwaitRound();
    Robot(0).Fields.Shielded = true;
    // This place is about 19.8 cells from the zone's centre, the root of 13² + 15², and so lies
    // between the two radii of 22 and 16.
    Put(0, {-12, 15});
    PlayAndCompare(5);
    ExpectWithinBudget();
    Picture("royale");

    const Node& wall = FindComponent<TheZone>()->GetNode();
    EXPECT_EQ(wall.Position(), Vec3(1, 0, 0));
    // The radius is read from the current frame because it changes during play, and the tolerance
    // allows the wall to differ a little from it.
    EXPECT_NEAR(wall.LocalScale().x, static_cast<float>(CurrentFrame().Global().BattleRoyale.ZoneRadius) + 1.5f, 0.5f);
    const auto isCharred = [](const Ref<Burn>& burn) {
        return burn->Get<MeshRenderer>()->overrides.burnAmount >= 1.0f;
    };
    EXPECT_TRUE(std::ranges::any_of(FindComponents<Burn>(), isCharred));
    CameraDirectorManager::Instance()->SetMainCamera();
    game.Run(1);
    Picture("royale_overview");
}

}  // namespace
}  // namespace fizzwick
