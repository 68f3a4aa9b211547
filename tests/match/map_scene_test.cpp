/*
 * Tests the tools a level designer uses on an arena and the scenery that lives in it. The fixture
 * starts the game, adds the scene beside what is loaded and keeps the scene's layout, under whose
 * node two tests build maps tile by tile and let the layout repair, sort, check and save them. The
 * other tests leave the layout alone and drive single components by letting time pass or calling
 * them directly. Calls on the layout change its tiles in place, so each step of a test depends on
 * the ones before it.
 */
#include <gmock/gmock.h>

#include "base/enum_names.h"
#include "drive/driver.h"
#include "engine/animation.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "framework/config/config.h"
#include "match/arena/custom_advertising.h"
#include "match/arena/decorations.h"
#include "match/arena/layout_saver.h"

namespace fizzwick {
namespace {

using Simulation::CellContent;
using Simulation::CellType;
using Simulation::Point;

/// A map scene without a match, as a level designer has it.
class MapSceneTest : public testing::Test {
protected:
    MapSceneTest() {
        game.Run(0.2);
        scene = &Scenes::Instance().LoadNow("Workshop", SceneMode::Additive);
        layout = scene->FindInChildren<LayoutSaver>();
    }

    WallRef& Add(Vec3 position, CellType type = CellType::Floor, CellContent content = CellContent::None) {
        WallRef& tile = layout->GetNode().AddChild("Tile").Add<WallRef>();
        tile.GetNode().SetPosition(position);
        tile.Type = type;
        tile.Content = content;
        return tile;
    }

    // Destroys the tiles at once, because the tests look at the layout again without running a
    // frame in between.
    void Clear() {
        for (const Ref<Node>& child : layout->GetNode().Children()) child->DestroyNow();
    }

    Driver game;
    Ref<Node> scene;
    Ref<LayoutSaver> layout;
};

TEST_F(MapSceneTest, AGeneratedLayoutIsSnappedSortedAndSaved) {
    layout->SaveLayoutToPreset();
    layout->FixGridLayout();
    EXPECT_THAT(layout->Tiles(), testing::IsEmpty());

    layout->GenerateSquareMap({0, 0}, {2, 2});
    WallRef& spawn = Add({3.5f, 0, 2.5f}, CellType::Floor, CellContent::PlayerSpawn);
    // Halves go to the even neighbour: 3.5 becomes 4, but 2.5 becomes 2.
    layout->FixPositions();
    EXPECT_EQ(spawn.GetNode().Position(), Vec3(4, 0, 2));
    layout->FixGridLayout();
    EXPECT_EQ(layout->Tiles().back()->RoundedPosition(), (Point{4, 2})) << "an end at 0 counts as positive";
    // The last tile is one that the repair has added on the spawn's cell. It goes again, so that
    // the counts below are those of the generated map; `spawn` itself is still needed.
    layout->Tiles().back()->GetNode().DestroyNow();

    layout->SortTilesIntoGroups();
    // The square from 0 to 2 has nine cells and yields 18 tiles: nine without content and nine
    // blocks.
    for (const auto& [group, count] : {std::pair("None", 9), {"FixedBlock", 4}, {"DestructibleBlock", 5}}) {
        EXPECT_EQ(layout->GetNode().Find(group)->ChildCount(), count) << group;
    }

    Node& area = layout->GetNode().AddChild("Corner");
    area.Add<Area>();
    area.SetPosition({4, 0, 2});
    layout->SaveLayoutToPreset();
    const MapPreset& preset = layout->MapPreset;
    // Columns 0 to 4 make a width of 5, rows 0 to 2 a height of 3, and the one spawn allows one
    // player. The 18 generated tiles and the spawn make 19.
    EXPECT_EQ(std::tuple(preset.GridWidth, preset.GridHeight, preset.MaxPlayerCount), std::tuple(5, 3, 1));
    EXPECT_EQ(preset.MapLayoutData.size(), 19u);
    EXPECT_EQ(spawn.AreaID, 1);

    Clear();
    // The end at 5 lies farther out than the one at -3, so the repair adds a tile at its mirror
    // image, -5.
    for (const float x : {-3.0f, 5.0f}) Add({x, 0, 0});
    layout->FixGridLayout();
    EXPECT_EQ(layout->Tiles().back()->RoundedPosition(), (Point{-5, 0}));
}

TEST_F(MapSceneTest, ConflictsAreFoundInEitherOrder) {
    struct Tile {
        float x;
        CellType type;
        CellContent content = CellContent::None;
    };
    // The number is the count of conflicts expected. Two tiles of the same kind of ground clash on
    // one cell, two switches clash even three cells apart, and a spawn may stand on a floor.
    const std::tuple<Tile, Tile, int> kCases[] = {
        {{0, CellType::Floor}, {0, CellType::Floor}, 1},
        {{0, CellType::Floor}, {0, CellType::ConveyorBelt}, 1},
        {{0, CellType::ConveyorBelt}, {0, CellType::Floor}, 1},
        {{0, CellType::ConveyorBeltSwitch}, {3, CellType::ConveyorBeltSwitch}, 1},
        {{0, CellType::Floor, CellContent::FixedBlock}, {0, CellType::Floor, CellContent::PlayerSpawn}, 1},
        {{0, CellType::Floor}, {0, CellType::Floor, CellContent::PlayerSpawn}, 0},
        {{0, CellType::Floor}, {1, CellType::ConveyorBeltSwitch}, 0},
    };
    for (const auto& [first, second, conflicts] : kCases) {
        Clear();
        for (const Tile& tile : {first, second}) Add({tile.x, 0, 0}, tile.type, tile.content);
        EXPECT_EQ(layout->CheckForConflicts(), conflicts) << EnumName(first.type) << ", " << EnumName(second.type);
    }
}

TEST_F(MapSceneTest, BoardsBeginOnDifferentBannersAndSurviveLosingThem) {
    std::vector<Texture>& banners = Config::Instance()->CustomTextures;
    banners = {Texture(Bitmap(3, 1)), Texture(Bitmap(6, 2))};
    // A copy, since `banners` refers to the configuration's own list, which is emptied below.
    const std::vector<Texture> both = banners;
    const auto shown = [&] {
        std::vector<Texture> textures;
        for (const auto& board : scene->FindAllInChildren<CustomAdvertising>()) {
            textures.push_back(board->Get<MeshRenderer>()->materials.at(1)->baseMap);
        }
        return textures;
    };
    game.Run(1);
    EXPECT_EQ(shown(), both);
    game.Run(20);
    EXPECT_EQ(shown(), (std::vector{both[1], both[0]}));
    banners.clear();
    game.Run(20);
    EXPECT_EQ(shown(), (std::vector{both[1], both[0]}));
}

TEST_F(MapSceneTest, ABakedAnimationRunsToItsLastMeshWhileTheGameIsPaused) {
    // Added inactive, so that the meshes are in place before the animation starts.
    Node& node = scene->AddChild("Baked", false);
    const MeshRenderer& renderer = node.Add<MeshRenderer>();
    BakeToMeshAnim& animation = node.Add<BakeToMeshAnim>();
    // The first 29 meshes are equal, so the check at 0.4 s holds on whichever of them is showing;
    // the box alone marks the end.
    std::vector<Mesh> meshes(29, Mesh::Parse("Sphere"));
    meshes.push_back(Mesh::Parse("Box"));
    *Fields(animation).Find("meshes")->As<std::vector<Mesh>>() = meshes;

    Time::SetScale(0);
    node.SetActive(true);
    game.Run(0.4);
    EXPECT_TRUE(animation.IsPlaying() && renderer.mesh == meshes.front());
    game.Run(0.15);
    EXPECT_TRUE(!animation.IsPlaying() && renderer.mesh == meshes.back());
}

TEST_F(MapSceneTest, ARandomNumberDiffersFromTheLastUnlessThereIsNoOther) {
    const auto trigger = FindComponent<RandomAnimationEventTrigger>(Among::All);
    // With a bound of 1 this can give nothing but 0, which makes the rest predictable: below 2 the
    // other number is 1, then 0 again. Bounds of 1 and 0 leave just 0, even twice in a row.
    trigger->GenerateRandom(1);
    for (const auto& [bound, number] : {std::pair(2, 1), {2, 0}, {1, 0}, {0, 0}, {2, 1}}) {
        trigger->GenerateRandom(bound);
        EXPECT_EQ(trigger->Get<Animator>()->GetInt("RandomNumber"), number);
    }
}

}  // namespace
}  // namespace fizzwick
