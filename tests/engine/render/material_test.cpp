/*
 * Checks who sees a change to a material, how blending alters a plan, and when materials are
 * loaded and let go. Material is a handle: copies reach the same data, so writing through one
 * shows wherever that data is used. A renderer that asks for its own material gets separate data,
 * whereas overrides lie on top of the shared one. Loads finish in a later step, and their handles
 * keep the result alive.
 */
#include "engine/render/assets/render_assets.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/render_fixture.h"

namespace fizzwick {
namespace {

using MaterialTest = RenderFixture;

TEST_F(MaterialTest, OwnMaterialsAndOverridesLeaveOtherRenderersAloneAndStillBatch) {
    Load("<Repeat count='3'><MeshRenderer name='N${i}' mesh='Box' material='plastic' position='${i} 0 0'/></Repeat>");
    Find<MeshRenderer>("N0").OwnMaterial()->baseColor = {1, 0, 0};
    // The second request must return the own material made above, not a fresh copy, or N0 would
    // lose its red.
    Find<MeshRenderer>("N0").OwnMaterials().at(0)->metallic = 1;
    Find<MeshRenderer>("N1").overrides.baseColor = {0, 1, 0};
    // The shared material is changed last, so blue reaches N2 but neither N0's copy nor N1's
    // override.
    Material::Parse("plastic")->baseColor = {0, 0, 1};

    const Shot shot = Plan();
    ASSERT_EQ(shot.opaque.size(), 1);
    const auto instances = std::span(shot.instances).subspan(shot.opaque[0].firstInstance, 3);
    for (const MeshInstance& instance : instances) {
        // Column x of the identity matrix is the colour expected at x: 0 gives red, 1 green and 2
        // blue.
        EXPECT_THAT(Vec3(instance.color), IsNear(glm::mat3(1)[static_cast<int>(PositionOf(instance).x)]));
        EXPECT_EQ(instance.metallic, PositionOf(instance).x == 0 ? 1 : 0);
    }
}

TEST_F(MaterialTest, AnAlphaBlendMakesAGhostAndAnOpaqueOneUndoesIt) {
    Load("<MeshRenderer name='Robot' mesh='Box' material='plastic'/>");
    const Material material = Find<MeshRenderer>("Robot").OwnMaterial();
    material->baseColor = Color().WithAlpha(0.2f);
    material->SetBlend(SurfaceBlend::Alpha);

    const Shot ghost = Plan();
    ASSERT_EQ(ghost.transparent.size(), 1);
    EXPECT_FALSE(ghost.transparent[0].state.writesDepth);
    EXPECT_EQ(ghost.instances.at(0).color.a, 0.2f);
    // A see-through material casts no shadow and writes no depth, so things behind it remain
    // visible.
    EXPECT_TRUE(ghost.shadows.batches.empty());

    material->SetBlend(SurfaceBlend::Opaque);
    const Shot solid = Plan();
    EXPECT_EQ(solid.opaque.size(), 1);
    // The base colour still has an alpha of 0.2; opaque blending ignores it and draws with 1.
    EXPECT_EQ(solid.instances.at(0).color.a, 1);
    EXPECT_EQ(solid.shadows.batches.size(), 1);
}

TEST_F(MaterialTest, OnlyMaterialsThatDeclareAFluidAlphaHaveOneAndItFadesThem) {
    Write("materials/test",
          "<Materials><Material name='fluid' blend='Alpha' color='#FFFFFF/0.5' fluidAlpha='0.8'/></Materials>");
    Load("<MeshRenderer name='Tank' mesh='Box' material='test/fluid'/>");
    const Material fluid = Material::Parse("test/fluid");
    EXPECT_EQ(fluid->fluidAlpha, 0.8f);
    EXPECT_FALSE(fluid->alphaMultiplier);

    fluid->fluidAlpha = 0.2f;
    // The two alphas multiply: 0.5 from the colour times 0.2 gives 0.1.
    EXPECT_FLOAT_EQ(Plan().instances.at(0).color.a, 0.1f);
}

TEST_F(MaterialTest, LoadsArriveNextFrameInOrderAndTheLastReleaseUnloads) {
    const MaterialReference gold = MaterialReference::Parse("gold");
    const RenderAssets& assets = app.Get<RenderAssets>();
    std::vector<std::string> arrived;
    const Callback<Material> note(&app, [&](const Material& material) { arrived.push_back(material->name); });
    MaterialLoad first = gold.Load(note);
    MaterialLoad cancelled = MaterialReference::Parse("wood").Load(note);
    // The returned handle is dropped at once, yet the callback still comes; an explicit Release,
    // as for wood, is what cancels it.
    MaterialReference::Parse("steel").Load(note);
    MaterialLoad second = gold.Load();
    cancelled.Release();
    EXPECT_FALSE(first.IsDone() || assets.IsMaterialLoaded("gold"));

    Step(1);
    EXPECT_THAT(arrived, testing::ElementsAre("gold", "steel"));
    EXPECT_EQ(first.Result(), second.Result());
    // Two loads share one gold, so the first release leaves it loaded and the second unloads it
    // right away.
    first.Release();
    EXPECT_TRUE(assets.IsMaterialLoaded("gold"));
    second.Release();
    EXPECT_FALSE(assets.IsMaterialLoaded("gold"));

    const Material held = Material::Parse("belt");
    // Steel has no holder left and goes, while belt stays because a handle to it is alive.
    app.Get<RenderAssets>().UnloadUnused();
    EXPECT_FALSE(assets.IsMaterialLoaded("steel"));
    EXPECT_EQ(Material::Parse("belt"), held);
    // An unknown name fails when it is parsed, before a load is attempted.
    EXPECT_THAT([] { MaterialReference::Parse("velvet"); }, FailsSaying("velvet"));
}

}  // namespace
}  // namespace fizzwick
