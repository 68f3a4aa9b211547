#include "engine/render/assets/render_assets.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/render_fixture.h"

namespace fizzwick {
namespace {

using MaterialTest = RenderFixture;

TEST_F(MaterialTest, OwnMaterialsAndOverridesLeaveOtherRenderersAloneAndStillBatch) {
    Load("<Repeat count='3'><MeshRenderer name='N${i}' mesh='Box' material='plastic' position='${i} 0 0'/></Repeat>");
    Find<MeshRenderer>("N0").OwnMaterial()->SetColor("_BaseColor", {1, 0, 0});
    Find<MeshRenderer>("N0").OwnMaterials().at(0)->SetFloat("_Metallic", 1);
    Find<MeshRenderer>("N1").overrides.SetColor("_BaseColor", {0, 1, 0});
    Material::Parse("plastic")->baseColor = {0, 0, 1};

    const Shot shot = Plan();
    ASSERT_EQ(shot.opaque.size(), 1);
    const auto instances = std::span(shot.instances).subspan(shot.opaque[0].firstInstance, 3);
    for (const MeshInstance& instance : instances) {
        EXPECT_THAT(Vec3(instance.color), IsNear(glm::mat3(1)[static_cast<int>(PositionOf(instance).x)]));
        EXPECT_EQ(instance.metallic, PositionOf(instance).x == 0 ? 1 : 0);
    }
}

TEST_F(MaterialTest, BlendFactorsSetByNameMakeAGhostAndUndoIt) {
    Load("<MeshRenderer name='Robot' mesh='Box' material='plastic'/>");
    const Material material = Find<MeshRenderer>("Robot").OwnMaterial();
    material->SetColor("_BaseColor", Color().WithAlpha(0.2f));
    material->SetFloat("_SrcBlend", 5);
    material->SetFloat("_DstBlend", 10);
    material->SetFloat("_ZWrite", 0);
    material->castShadows = false;

    const Shot ghost = Plan();
    ASSERT_EQ(ghost.transparent.size(), 1);
    EXPECT_FALSE(ghost.transparent[0].state.writesDepth);
    EXPECT_EQ(ghost.instances.at(0).color.a, 0.2f);
    EXPECT_TRUE(ghost.shadows.batches.empty());
    material->SetKeyword("_ALPHAPREMULTIPLY_ON", true);
    EXPECT_EQ(material->Blend(), SurfaceBlend::Glass);

    material->SetBlend(SurfaceBlend::Opaque);
    const Shot solid = Plan();
    EXPECT_EQ(solid.opaque.size(), 1);
    EXPECT_EQ(solid.instances.at(0).color.a, 1);
    EXPECT_EQ(solid.shadows.batches.size(), 1);
}

TEST_F(MaterialTest, OnlyMaterialsThatDeclareAnAlphaPropertyHaveIt) {
    Write("materials/test",
          "<Materials><Material name='fluid' blend='Alpha' color='#FFFFFF/0.5' fluidAlpha='0.8'/></Materials>");
    Load("<MeshRenderer name='Tank' mesh='Box' material='test/fluid'/>");
    const Material fluid = Material::Parse("test/fluid");
    EXPECT_TRUE(fluid->HasProperty("_FluidAlpha"));
    EXPECT_FALSE(fluid->HasProperty("_AlphaMultiplier"));
    EXPECT_THAT([&] { fluid->SetFloat("_AlphaMultiplier", 1); }, FailsSaying("'test/fluid' has no such property"));

    fluid->SetFloat("_FluidAlpha", 0.2f);
    EXPECT_FLOAT_EQ(Plan().instances.at(0).color.a, 0.1f);
}

TEST_F(MaterialTest, LoadsArriveNextFrameInOrderAndTheLastReleaseUnloads) {
    const MaterialReference gold = MaterialReference::Parse("gold");
    const RenderAssets& assets = app.Get<RenderAssets>();
    std::vector<std::string> arrived;
    const Callback<Material> note(&app, [&](const Material& material) { arrived.push_back(material->name); });
    MaterialLoad first = gold.Load(note);
    MaterialLoad cancelled = MaterialReference::Parse("wood").Load(note);
    MaterialReference::Parse("steel").Load(note);
    MaterialLoad second = gold.Load();
    cancelled.Release();
    EXPECT_FALSE(first.IsDone() || assets.IsMaterialLoaded("gold"));

    Step(1);
    EXPECT_THAT(arrived, testing::ElementsAre("gold", "steel"));
    EXPECT_EQ(first.Result(), second.Result());
    first.Release();
    EXPECT_TRUE(assets.IsMaterialLoaded("gold"));
    second.Release();
    EXPECT_FALSE(assets.IsMaterialLoaded("gold"));

    const Material held = Material::Parse("belt");
    app.Get<RenderAssets>().UnloadUnused();
    EXPECT_FALSE(assets.IsMaterialLoaded("steel"));
    EXPECT_EQ(Material::Parse("belt"), held);
    EXPECT_THAT([] { MaterialReference::Parse("velvet"); }, FailsSaying("velvet"));
}

}  // namespace
}  // namespace fizzwick
