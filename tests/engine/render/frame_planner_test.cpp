/*
 * Builds scenes from markup and checks the shot planned from them: which objects are drawn, in
 * which order, in how many batches and at what detail. A batch refers to a run of entries in the
 * shot's instance list, opaque ones ahead of transparent ones, so tests can follow a batch to its
 * places and colours. Plan reads the scene as it stands, which is why changes to nodes, materials
 * and quality show in the next call without a step.
 */
#include "engine/render/cameras/camera.h"
#include "engine/render/drawables/flat_drawables.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/render_fixture.h"

namespace fizzwick {
namespace {

using FramePlannerTest = RenderFixture;

// Counts drawn objects rather than draw calls, since one batch can stand for many instances.
int CountInstances(const std::vector<MeshBatch>& batches) {
    int count = 0;
    for (const MeshBatch& batch : batches) count += batch.instanceCount;
    return count;
}

TEST_F(FramePlannerTest, ACrowdedLargeArenaTakesNoMoreCallsThanASmallOneAndLowKeepsItsBudget) {
    LoadArena();
    Step(1);
    const int calls = Plan().DrawCalls();
    EXPECT_LT(calls, 40);
    app.Get<RenderQuality>().SetLevel(0);
    EXPECT_LT(Plan().Triangles(), 40'000);

    app.Get<RenderQuality>().SetLevel(2);
    LoadArena(50, {41, 41});
    Step(1);
    const Shot crowd = Plan();
    // More objects of the same kinds should lengthen the batches, not add to them, so the counts
    // are equal and not merely close.
    EXPECT_EQ(crowd.DrawCalls(), calls);
    // The floor alone has 41 * 41 = 1681 cells, so fewer instances than that means cells are not
    // drawn one by one.
    EXPECT_LT(CountInstances(crowd.opaque), 41 * 41);
}

TEST_F(FramePlannerTest, WhatIsSmallOnScreenTakesItsStandInAndOnLowCoarserCurvesAndKeepsItsLights) {
    Write("meshes/test",
          "<Meshes><Mesh name='crate'><Sphere/><Far below='34'><Box bevel='0'/></Far></Mesh>"
          "<Mesh name='robot'><Sphere/><Sphere size='0.12' position='0 0.5 0' glow='1'/>"
          "<Sphere size='0.12' position='0 -0.5 0'/></Mesh></Meshes>");
    Load(R"(<MeshRenderer name="Crate" mesh="test/crate" position="0 0 -2"/>)");
    app.Get<RenderQuality>().SetLevel(0);
    EXPECT_GT(Plan().Triangles(), 12) << "near, the crate is itself";
    root->Find("Crate")->SetPosition({0, 0, 60});
    EXPECT_EQ(Plan().Triangles(), 12) << "far, its stand-in is a plain box";
    root->Find("Crate")->SetLocalScale(Vec3(8));
    EXPECT_GT(Plan().Triangles(), 12) << "a large crate far away is still large on screen";

    // The crate's scene is switched off so that its triangles stay out of the robot's counts.
    root->SetActive(false);
    Load(R"(<MeshRenderer name="Robot" mesh="test/robot" position="0 0 35"/>)");
    const Shot coarse = Plan();
    // With the limit at 0 pixels nothing counts as small, so the same robot at the same distance
    // keeps its full detail for comparison.
    app.Get<RenderQuality>().Pipeline(0).farPixels = 0;
    const Shot fine = Plan();
    EXPECT_LT(coarse.Triangles(), fine.Triangles());
    const auto reach = [](const Shot& shot) {
        Bounds bounds;
        // These are the mesh's own vertices, before an instance moves or scales them, so the
        // extents compare directly with the sizes in the markup.
        for (const MeshVertex& vertex : shot.opaque.at(0).geometry->vertices) bounds.Add(vertex.position);
        return bounds;
    };
    EXPECT_NEAR(reach(coarse).max.y, reach(fine).max.y, 0.02f) << "the small light on top stays";
    // The lower part is centred at -0.5 with a radius of 0.06 and so reaches -0.56, while the ball
    // itself ends at -0.5.
    EXPECT_NEAR(reach(fine).min.y, -0.56f, 0.02f) << "near, the small part below is there";
    EXPECT_NEAR(reach(coarse).min.y, -0.5f, 0.02f) << "far, only the ball is left below";
}

TEST_F(FramePlannerTest, LeavesOutWhatIsHiddenOffOnAnotherLayerOrOutOfViewButKeepsShadowsFromTheEdge) {
    Load(R"(<MeshRenderer name="Shown" mesh="Box" layer="Bot"/>
            <MeshRenderer name="JustOutside" mesh="Box" layer="Bot" position="0 5.5 0"/>
            <MeshRenderer name="Behind" mesh="Box" layer="Bot" position="0 0 -20"/>
            <MeshRenderer name="Hidden" mesh="Box" layer="Bot" hidden="true"/>
            <MeshRenderer name="Off" mesh="Box" layer="Bot" active="false"/>
            <MeshRenderer name="Flattened" mesh="Box" layer="Bot" scale="0"/>
            <MeshRenderer name="OtherLayer" mesh="Box"/>)",
         "layers='Bot'");
    EXPECT_EQ(CountInstances(Plan().opaque), 1);
    // JustOutside is out of view, but its shadow may fall into it, so it joins Shown here.
    EXPECT_EQ(CountInstances(Plan().shadows.batches), 2);

    // The layer is read at each plan, so a change at run time brings the object in at once.
    root->Find("OtherLayer")->Get<MeshRenderer>()->layer = RenderLayer::Bot;
    EXPECT_EQ(CountInstances(Plan().opaque), 2);
}

TEST_F(FramePlannerTest, TransparentThingsGoFarToNearAndTilesAlternate) {
    Load(R"(<MeshRenderer name="Near" mesh="Sphere" material="glass" position="0 0 -1"/>
            <MeshRenderer name="Middle" mesh="Box" material="glass" position="0 0 1"/>
            <MeshRenderer name="Far" mesh="Box" material="glass" position="0 0 2"/>
            <Repeat count="3" from="-1"><MeshRenderer name="Tile" mesh="Box" material="floor" position="${i} 0 0"/></Repeat>)");
    const Shot shot = Plan();
    std::vector<float> depths;
    // Transparent instances come last in the list. They have to go from far to near for blending,
    // so the sphere does not get sorted by its mesh.
    for (const MeshInstance& instance : std::span(shot.instances).last(3)) depths.push_back(PositionOf(instance).z);
    EXPECT_THAT(depths, testing::ElementsAre(2, 1, -1));
    // The tiles lie at x = -1, 0 and 1, so the first and third share a colour and the middle one
    // differs.
    EXPECT_EQ(shot.instances[0].color, shot.instances[2].color);
    EXPECT_NE(shot.instances[0].color, shot.instances[1].color);
}

TEST_F(FramePlannerTest, PartsFollowBonesFoundByNameAndTakeTheirSlotsMaterial) {
    // The box names two bones and is drawn once for each that exists; the sphere takes the second
    // of the renderer's materials.
    Write("meshes/test",
          "<Meshes><Mesh name='limbs'><Box bone='Head Tail'/><Sphere bone='Head' slot='1'/></Mesh></Meshes>");
    Load(R"(<Node name="Rig">
              <SkinnedMeshRenderer name="Head" mesh="test/limbs" material="unlit, glass"/>
              <Node name="Neck" position="0 1 0"><Node name="Head" position="1 0 0"/></Node>
            </Node>
            <Node name="OtherRig" position="-2 0 0"><Node name="Head"/><Node name="Tail"/></Node>)");
    Shot shot = Plan();
    // Rig has no Tail, so the box is drawn once, in slot 0's opaque material, while the sphere
    // goes to the glass batch.
    EXPECT_EQ(CountInstances(shot.opaque), 1);
    EXPECT_EQ(CountInstances(shot.transparent), 1);
    // The renderer's own node is called Head too, yet the bone is the one under Neck: (0, 1, 0) +
    // (1, 0, 0).
    EXPECT_THAT(PositionOf(shot.instances.at(0)), IsNear(Vec3(1, 1, 0)));

    // The new rig has both Head and Tail, so the box is now drawn twice. The names are looked up
    // again under the given node.
    Find<SkinnedMeshRenderer>("Rig/Head").BindBones(*root->Find("OtherRig"));
    shot = Plan();
    EXPECT_EQ(CountInstances(shot.opaque), 2);
    EXPECT_THAT(PositionOf(shot.instances.at(0)), IsNear(Vec3(-2, 0, 0)));
}

// Far away, a robot's part takes its plainer stand-in, which moves with the same bones, one of them its own.
TEST_F(FramePlannerTest, AFarStandInFollowsTheBonesOfThePartItStandsFor) {
    Write("meshes/test",
          "<Meshes><Mesh name='arm' bone='Arm'><Sphere/><Far below='34'><Box bevel='0'/>"
          "<Box bevel='0' size='0.1' bone='Hand'/></Far></Mesh></Meshes>");
    Load(R"(<Node name="Rig" position="0 0 2">
              <SkinnedMeshRenderer name="Limb" mesh="test/arm"/>
              <Node name="Arm" position="1 0 0"><Node name="Hand" position="0 -1 0"/></Node>
            </Node>)");
    Shot shot = Plan();
    ASSERT_EQ(shot.opaque.size(), 1);
    EXPECT_GT(shot.Triangles(), 24) << "near, the part is itself";
    EXPECT_THAT(PositionOf(shot.instances.at(0)), IsNear(Vec3(1, 0, 2)));

    root->Find("Rig")->SetPosition({0, 0, 60});
    shot = Plan();
    // Two boxes of 12 triangles. The first names no bone and takes the mesh's Arm, while the
    // second follows Hand, one unit lower.
    EXPECT_EQ(shot.Triangles(), 24) << "far, two plain boxes";
    std::vector<Vec3> places;
    for (const MeshInstance& instance : shot.instances) places.push_back(PositionOf(instance));
    EXPECT_THAT(places, testing::UnorderedElementsAre(IsNear(Vec3(1, 0, 60)), IsNear(Vec3(1, -1, 60))));
}

TEST_F(FramePlannerTest, QualityAndRenderScaleSetTheSizeTheLightsAndThePostProcessing) {
    Load(R"(<Repeat count="6" from="1"><Light name="Lamp" intensity="${i}" color="#FFFFFF"/></Repeat>
            <PostProcessVolume name="Volume" profile="plain"/>)");
    RenderQuality& quality = app.Get<RenderQuality>();
    quality.SetLevel(1);
    quality.Pipeline().renderScale = 0.5f;
    const Shot medium = Plan();
    EXPECT_EQ(medium.size, glm::ivec2(640, 360));
    ASSERT_EQ(medium.lighting.points.size(), 4);
    // Six lamps of intensity 1 to 6 compete for four places. The brightest win and are sorted
    // downwards, so the last one has 3.
    EXPECT_EQ(medium.lighting.points.back().color.r, 3);
    EXPECT_EQ(medium.post, PostProfile::Parse("plain"));

    // A level below the range counts as the lowest. The size is full again because the scale was
    // set on level 1's pipeline alone.
    quality.SetLevel(-3);
    const Shot low = Plan();
    EXPECT_EQ(low.size, glm::ivec2(1280, 720));
    EXPECT_TRUE(low.lighting.points.empty());
    EXPECT_FALSE(low.post);
}

TEST_F(FramePlannerTest, TextsSpritesAndParticlesShareACallAndAreNotDrawnAfresh) {
    Load(R"(<Repeat count="20"><WorldText name="Tag" text="Robot ${i}" position="0 0 ${i}"/></Repeat>
            <SpriteRenderer name="Emoji" sprite="star" position="0 1 7.5"/>
            <WorldText name="Empty"/>)");
    const Shot first = Plan();
    // Letters and the star share one batch although the star's depth lies among the texts, so they
    // must also share a texture.
    ASSERT_EQ(first.quadBatches.size(), 1);
    const Shot second = Plan();
    // Equal texture coordinates show that the second plan reuses the letters drawn for the first.
    EXPECT_EQ(second.quads.back()[0].uv, first.quads.back()[0].uv);

    // Nearer, the letters are drawn with more pixels, and keep their size in the world.
    root->Find("Camera")->SetPosition({0, 0, -2});
    const WorldQuad far = first.quads.back();
    const WorldQuad near = Plan().quads.back();
    // The letter's patch in the texture is more than twice as wide, while its corner in the world
    // moves by less than 0.05.
    EXPECT_GT(near[1].uv.x - near[0].uv.x, 2 * (far[1].uv.x - far[0].uv.x));
    EXPECT_NEAR(near[1].position.x, far[1].position.x, 0.05);
}

TEST_F(FramePlannerTest, AFarTextGrowsToItsLeastSizeOnTheScreenAndANearOneKeepsItsSizeInTheWorld) {
    Load(R"(<WorldText name="Name" text="Ada" size="0.1" minSize="16" position="0 0 30"/>)");
    WorldText& text = *root->Find("Name")->Get<WorldText>();
    // Gives the height of the last letter's quad in the world and in pixels. It plans anew at each
    // call, so changes to the text or camera count at once.
    const auto extent = [this] {
        const WorldQuad quad = Plan().quads.back();
        const auto [low, high] = std::ranges::minmax(quad, {}, [](const QuadVertex& v) { return v.position.y; });
        // Screen y grows downwards, so the lower corner has the larger value and the difference is
        // positive.
        const float pixels =
            Camera::Main()->WorldToScreen(low.position).y - Camera::Main()->WorldToScreen(high.position).y;
        return std::pair{high.position.y - low.position.y, pixels};
    };
    // The line is somewhat higher than the type.
    EXPECT_GT(extent().second, 16);
    text.minSize = 0;
    EXPECT_LT(extent().second, 8);

    root->Find("Camera")->SetPosition({0, 0, 28});
    // Measured while minSize is still 0. From two units away the text already exceeds 16 pixels,
    // so restoring the minimum must leave it as it is.
    const float natural = extent().first;
    text.minSize = 16;
    EXPECT_FLOAT_EQ(extent().first, natural);
}

TEST_F(FramePlannerTest, PortraitsThatNobodyWillSeeDoNotPileUp) {
    Load("");
    const Texture kept = Texture::Target(8, 8);
    for (int i = 0; i < 5; ++i) {
        // The texture has no other owner once this call ends, so its picture can reach nobody and
        // is dropped. The five requests for the kept texture merge into one.
        Camera::Main()->RenderTo(Texture::Target(8, 8));
        Camera::Main()->RenderTo(kept);
    }
    // One shot for the kept texture and one for the screen. Planning uses up the request, so the
    // next plan has the screen alone.
    EXPECT_EQ(app.Get<FramePlanner>().Plan({64, 64}).size(), 2);
    EXPECT_EQ(app.Get<FramePlanner>().Plan({64, 64}).size(), 1);
}

}  // namespace
}  // namespace fizzwick
