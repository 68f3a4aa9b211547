// Really draws, on whatever GL the machine has. With FIZZWICK_PICTURES set to a folder, the showcase is saved there.

#include <cstdlib>

#include "engine/render/cameras/camera.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/lighting/lighting.h"
#include "engine/render/render_fixture.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_collection.h"

namespace fizzwick {
namespace {

// The plain mean of the three channels, from 0 to 255; alpha does not count.
int Brightness(Pixel pixel) {
    return (pixel.r + pixel.g + pixel.b) / 3;
}

// Takes the colour as 0xRRGGBB and lets each channel be off by at most 7, which leaves room for
// rounding in the blending. The red part is not masked, so nothing may stand above the low 24
// bits.
MATCHER_P(Looks, rgb, "") {
    *result_listener << fmt::format("#{:02X}{:02X}{:02X}", arg.r, arg.g, arg.b);
    return std::abs(arg.r - (rgb >> 16)) < 8 && std::abs(arg.g - (rgb >> 8 & 255)) < 8 &&
           std::abs(arg.b - (rgb & 255)) < 8;
}

// Draws into a 128 by 128 picture that the tests then read point by point. Under LoadFlat's camera
// a unit is 16 pixels wide, because 8 units fill the 128.
class PictureTest : public RenderFixture {
protected:
    PictureTest() { host.SetResolution({128, 128}); }

    /// A camera that shows -4 to 4 in X and Y on black, and `nodes` before it.
    void LoadFlat(std::string_view nodes, std::string_view camera = "postProcessing='false'") {
        // A caller's `camera` text replaces the default instead of adding to it, so one that still
        // wants post-processing off has to repeat that attribute.
        Load(nodes,
             fmt::format("orthographic='true' orthographicSize='4' background='#000000' glow='#000000' {}", camera));
    }

    // Runs a frame first, so that changes made since the last picture are taken up. The size must
    // equal the host's resolution, since At uses screen positions as pixel positions.
    void Shoot() {
        Step(1);
        picture = renderer.Capture(128, 128);
    }

    // Needs a main camera and a point inside its view, and reads the picture last taken, not the
    // present state of the scene.
    Pixel At(Vec3 point) const {
        const Vec3 pixel = Camera::Main()->WorldToScreen(point);
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // Built after `app`, which comes from a base class, and destroyed before it.
    Renderer renderer{app};
    Bitmap picture;
};

TEST_F(PictureTest, EachQualityLevelDrawsMoreOfTheShowcaseThanTheOneBelow) {
    const char* folder = std::getenv("FIZZWICK_PICTURES");
    const Resolution size = folder ? Resolution{1280, 720} : Resolution{320, 180};
    host.SetResolution(size);
    for (const std::string_view scene : {"arena", "stage"}) {
        scene == "arena" ? LoadArena() : LoadStage();
        int triangles = 0;
        for (int level = 0; level < RenderQuality::kLevels; ++level) {
            app.Get<RenderQuality>().SetLevel(level);
            Step(30);
            picture = renderer.Capture(size.width, size.height);
            if (folder) picture.SavePng(fmt::format("{}/{}_{}.png", folder, scene, level));
            // The exchange hands back the count of the level below and stores the new one for the
            // next round. The lowest level is compared with 0, so it only has to draw something.
            EXPECT_GT(app.Get<FrameStats>().triangles, std::exchange(triangles, app.Get<FrameStats>().triangles));
            EXPECT_GT(Brightness(At({0, 0.3f, 0})), 2 * Brightness(picture.At(0, 0))) << scene << level;
        }
    }
}

TEST_F(PictureTest, LowSoftensTheStairStepsOfEdgesAndLeavesFlatColourAlone) {
    // The tilt makes the edges cut through pixels. Each side is 5 units or 80 pixels long, which
    // gives 320 pixels of edge in all.
    LoadFlat(R"(<MeshRenderer name="Slab" mesh="Quad size=5" material="unlit" rotation="0 0 20"/>)");
    app.Get<RenderQuality>().SetLevel(0);
    // The slab is white on black, so a grey in between can only be a pixel that the edge covers in
    // part.
    const auto partlyCovered = [this] {
        return std::ranges::count_if(picture.Pixels(),
                                     [](Pixel pixel) { return Brightness(pixel) > 40 && Brightness(pixel) < 215; });
    };
    app.Get<RenderQuality>().Pipeline(0).smoothEdges = false;
    Shoot();
    EXPECT_LT(partlyCovered(), 5) << "one sample a pixel covers it or not";
    app.Get<RenderQuality>().Pipeline(0).smoothEdges = true;
    Shoot();
    EXPECT_GT(partlyCovered(), 150) << "about half of the edges' pixels are blended";
    EXPECT_THAT(At({0, 0, 0}), Looks(0xFFFFFF));
    EXPECT_THAT(picture.At(2, 2), Looks(0x000000));
}

TEST_F(PictureTest, BlendsMapsAndMirroredMeshesLandWhereTheCameraSays) {
    // The upper row lies before or behind a grey wall that shows how each blend mixes; the lower
    // row stands on plain black. Behind is farther away than the wall and has to stay hidden.
    LoadFlat(R"(
        <MeshRenderer name="Wall" mesh="Quad size=8,2" material="unlit" color="#808080" position="0 2 1"/>
        <MeshRenderer name="Faded" mesh="Quad" material="unlit" color="#FF0000/0.5" position="-3 2 0"/>
        <MeshRenderer name="Added" mesh="Quad" material="beam" color="#004000" position="-1 2 0"/>
        <MeshRenderer name="Multiplied" mesh="Quad" material="unlit" color="#FF8000" position="1 2 0"/>
        <MeshRenderer name="Behind" mesh="Quad" material="beam" position="3 2 2"/>
        <MeshRenderer name="Mirrored" mesh="Quad" material="unlit" color="#0000FF" position="-3 -2 0" scale="-1 1 1"/>
        <MeshRenderer name="Backwards" mesh="Quad" material="unlit" position="-1 -2 0" rotation="0 180 0"/>
        <MeshRenderer name="Mapped" mesh="Quad size=2" material="unlit" position="2 -2 0"/>)");
    Find<MeshRenderer>("Multiplied").OwnMaterial()->SetBlend(SurfaceBlend::Multiply);
    Bitmap redOverGreen(1, 2, {255, 0, 0, 255});
    redOverGreen.At(0, 1) = {0, 255, 0, 255};
    const Material mapped = Find<MeshRenderer>("Mapped").OwnMaterial();
    mapped->baseMap = Texture(redOverGreen, {.repeat = true, .smooth = false});
    Shoot();

    // Half red over grey: (255 + 128) / 2 is about 0xC0 for red, and 128 / 2 is 0x40 for the
    // others. Added sums its green, 0x80 + 0x40 = 0xC0. Multiplied scales the grey, so that 0x80
    // green times a half gives 0x40.
    EXPECT_THAT(At({-3, 2, 0}), Looks(0xC04040));
    EXPECT_THAT(At({-1, 2, 0}), Looks(0x80C080));
    EXPECT_THAT(At({1, 2, 0}), Looks(0x804000));
    EXPECT_THAT(At({3, 2, 0}), Looks(0x808080));
    // A negative scale reverses the winding of the triangles, yet the front must still be drawn.
    // The quad turned by 180 degrees shows its back and leaves black.
    EXPECT_THAT(At({-3, -2, 0}), Looks(0x0000FF));
    EXPECT_THAT(At({-1, -2, 0}), Looks(0x000000));
    EXPECT_THAT(At({2, -1.5f, 0}), Looks(0xFF0000));

    // Half the height of a two-pixel map is one pixel, so the upper half of the quad turns from
    // the red row to the green one.
    mapped->mapOffset.y = 0.5f;
    Shoot();
    EXPECT_THAT(At({2, -1.5f, 0}), Looks(0x00FF00));
}

TEST_F(PictureTest, ShadowsLampsBurnAndFogChangeTheLightOnASurface) {
    // The sun shines along +X and +Z alike, so the caster at (-2, 2, -2) throws its shadow 2 units
    // to the right, onto (0, 2, 0). The lamp reaches only the area around (2, -2, 0), which leaves
    // (-2, -2, 0) as the plain lit point to compare with.
    LoadFlat(R"(
        <Light name="Sun" kind="Key" rotation="0 45 0"/>
        <Light name="Lamp" position="2 -2 -0.5" color="#FF0000" intensity="3" range="1.5"/>
        <Atmosphere name="Haze" fogColor="#00FF00" fogStart="1" fogEnd="5"/>
        <MeshRenderer name="Wall" mesh="Quad size=8" material="matte" color="#A0A0A0" castShadows="false"/>
        <MeshRenderer name="Caster" mesh="Box" position="-2 2 -2"/>)");
    Shoot();
    const int lit = Brightness(At({-2, -2, 0}));
    EXPECT_LT(Brightness(At({0, 2, 0})), lit - 25);
    EXPECT_GT(At({2, -2, 0}).r, At({2, -2, 0}).g + 50);

    // The lowest level draws neither the shadow nor the lamp, so both places look like the rest of
    // the wall. Burning and fog, tested next, still work there.
    app.Get<RenderQuality>().SetLevel(0);
    Shoot();
    EXPECT_NEAR(Brightness(At({0, 2, 0})), lit, 8);
    EXPECT_NEAR(At({2, -2, 0}).r, At({2, -2, 0}).g, 8);

    Find<MeshRenderer>("Wall").overrides.burnAmount = 1;
    Shoot();
    EXPECT_LT(At({-2, -2, 0}).b, 70);

    // The wall is 10 units from the camera and the fog is full at 5, so nothing of the wall's own
    // colour is left.
    FindComponent<Atmosphere>()->fog = true;
    Shoot();
    EXPECT_THAT(At({-2, -2, 0}), Looks(0x00FF00));
}

TEST_F(PictureTest, OnlyWhatGlowsBloomsAndOnlyWithPostProcessing) {
    // The empty camera text leaves post-processing at its default, which this test needs to be on.
    LoadFlat(R"(<MeshRenderer name="Glowing" mesh="Quad" emission="#FFFFFF*4" position="-2.5 0 0"/>
                <MeshRenderer name="White" mesh="Quad" position="2.5 0 0"/>)",
             "");
    Shoot();
    // A height of 0.7 is just past the quad's edge, so light found there has spilled over from it.
    EXPECT_GT(Brightness(At({-2.5f, 0.7f, 0})), 25);
    EXPECT_LT(Brightness(At({2.5f, 0.7f, 0})), 6);

    Camera::Main()->postProcessing = false;
    Shoot();
    EXPECT_LT(Brightness(At({-2.5f, 0.7f, 0})), 3);
}

TEST_F(PictureTest, ATextureKeepsWhatItsCameraSawAtTheCallUprightAndWithAlpha) {
    // Portrait is inactive and draws only when asked. The model fills the upper half of its view,
    // and the white quad behind it would fill the rest if the layer were ignored.
    LoadFlat(R"(
        <Camera name="Portrait" active="false" position="100 0 -5" orthographic="true" orthographicSize="1" background="#00000000" glow="#00000000" layers="Portrait"/>
        <MeshRenderer name="Model" mesh="Quad size=2,1" material="unlit" color="#FF0000" position="100 0.5 0" layer="Portrait"/>
        <MeshRenderer name="OtherLayer" mesh="Quad size=2" material="unlit" position="100 0 1"/>
        <MeshRenderer name="Wall" mesh="Quad size=8" material="unlit" color="#0000FF" position="0 0 1"/>
        <MeshRenderer name="Screen" mesh="Quad size=4" material="unlit"/>)");
    const Texture portrait = Texture::Target(32, 32);
    const Material screen = Find<MeshRenderer>("Screen").OwnMaterial();
    screen->baseMap = portrait;
    // The lower half of the portrait is transparent, and only with alpha blending does the blue
    // wall show through it.
    screen->SetBlend(SurfaceBlend::Alpha);
    Find<Camera>("Portrait").RenderTo(portrait);
    // With the model gone, red on the screen can only come from the stored picture. The second
    // frame shows that it is not drawn anew.
    FindNode("Model")->DestroyNow();

    for (int frame = 0; frame < 2; ++frame) {
        Shoot();
        EXPECT_THAT(At({0, 1, 0}), Looks(0xFF0000));
        EXPECT_THAT(At({0, -1, 0}), Looks(0x0000FF));
    }
}

TEST_F(PictureTest, CamerasShareTheScreenAtAnyRenderScaleAndTheRestIsNight) {
    LoadFlat("<MeshRenderer name='Dot' mesh='Quad size=2' material='unlit' color='#FF0000' position='2 2 0'/>",
             "viewportMax='0.5 0.5' postProcessing='false'");
    app.Get<RenderQuality>().Pipeline().renderScale = 0.5f;
    Shoot();
    // The camera has 64 by 64 pixels, 8 to a unit, and rows count downwards: (2 + 4) * 8 = 48
    // across and (4 - 2) * 8 = 16 down. Half the render scale must not move the dot.
    EXPECT_THAT(picture.At(48, 16), Looks(0xFF0000));
    EXPECT_THAT(picture.At(16, 48), Looks(0x000000));
    EXPECT_THAT(picture.At(127, 127), Looks(0x141833));
}

TEST_F(PictureTest, WarmingUpCompilesEveryShaderOfALevel) {
    const ShaderCollection medium = ShaderCollection::Parse("Medium");
    EXPECT_FALSE(medium.IsWarm());
    EXPECT_NO_THROW(medium.WarmUp());
    EXPECT_TRUE(medium.IsWarm());
    // Warmth belongs to the collection: warming Medium does not make this one count as warm.
    EXPECT_FALSE(ShaderCollection::Parse("Current").IsWarm());
}

}  // namespace
}  // namespace fizzwick
