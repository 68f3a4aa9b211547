/*
 * Checks the user interface by what it draws: pixels of captured pictures, triangle and batch
 * counts, and the contents of the atlas. UiDrawing pairs the fixture's app with a renderer, and
 * its tests set a resolution, show a page and then capture it. The later tests need no renderer
 * and cover the atlas, the messages for mistakes in a page's XML and the sprite files.
 */
#include <cstdlib>

#include "engine/render/cameras/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_fixture.h"

namespace fizzwick {
namespace {

class UiDrawing : public UiFixture {
protected:
    // The size is read at the time of the call, so a picture follows the last SetResolution.
    Bitmap Capture() { return renderer_.Capture(host.ScreenSize().width, host.ScreenSize().height); }

private:
    // Built after the inherited app that it refers to, and destroyed before it.
    Renderer renderer_{*app};
};

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};

TEST_F(UiDrawing, ShapesMasksAndFillsLandOnTheirPixels) {
    // Half of the usual height of 720 halves the lengths of the page: the card's margin of 20 and
    // size of 200 cover pixels 10 to 110.
    host.SetResolution({640, 360});
    Show(R"(<Panel name="Page" color="#000000" radius="0"/>
            <Panel name="Card" anchor="top-left" margin="20" size="200" radius="40" color="#FF0000"/>
            <Widget name="Mask" anchor="top-right" size="100" clip="true"><Image name="Large" size="400"/></Widget>
            <Image name="Clock" anchor="center" size="200" sprite="common/disc" fill="0.25" fillMethod="Clockwise"/>
            <Image name="Bar" anchor="bottom-left" size="400 40" fill="0.5" alpha="0.5"/>)");
    const Bitmap picture = Capture();
    struct Spot {
        int x, y;
        Pixel expected;
    };
    // The spots sit on both sides of an edge. (12, 12) is inside the card's box but outside its
    // round corner, and the mask cuts the large image to x from 590 and y below 50. Around the
    // clock's centre at (320, 180) just the upper right quarter is filled. The bar is 200 pixels
    // wide and half filled, so it ends at 100.
    const Spot spots[] = {{9, 60, kBlack},    {10, 60, kRed},     {109, 60, kRed},    {110, 60, kBlack},
                          {12, 12, kBlack},   {590, 49, kWhite},  {589, 49, kBlack},  {590, 50, kBlack},
                          {340, 160, kWhite}, {340, 200, kBlack}, {300, 160, kBlack}, {101, 350, kBlack}};
    for (const Spot& spot : spots) {
        // Red tells black from the other two colours, and green tells red from white.
        EXPECT_NEAR(picture.At(spot.x, spot.y).r, spot.expected.r, 3) << spot.x << ", " << spot.y;
        EXPECT_NEAR(picture.At(spot.x, spot.y).g, spot.expected.g, 3) << spot.x << ", " << spot.y;
    }
    // White at an alpha of 0.5 over black gives half of 255.
    EXPECT_NEAR(picture.At(99, 350).g, 128, 1);
}

TEST_F(UiDrawing, LettersAreAsSharpAt4KAsAt720) {
    Show(
        "<Panel name='Page' color='#000000' radius='0'/><Label name='Text' anchor='top-left' style='title' text='I'/>");
    for (const Resolution size : {Resolution{1280, 720}, Resolution{3840, 2160}}) {
        host.SetResolution(size);
        const Bitmap picture = Capture();
        const Rect rect = RectOf("Text");
        int full = 0, blurred = 0;
        // The scan crosses the letter's stroke at mid height and goes 4 pixels past the label, so
        // that a soft edge spilling over is counted too.
        for (int x = 0; x < static_cast<int>(rect.max.x) + 4; ++x) {
            const int ink = picture.At(x, static_cast<int>(rect.Center().y)).r;
            full += ink == 255;
            blurred += ink > 0 && ink < 255;
        }
        // The solid part must grow with the screen, to more than 6 pixels at 720 and more than 18
        // at 2160, while the soft edge may not. A small letter scaled up would blur over more
        // pixels.
        EXPECT_GT(full, size.height / 120);
        EXPECT_LE(blurred, 3);
    }
}

// With FIZZWICK_PICTURES set to a folder, this leaves the pictures there to be looked at.
TEST_F(UiDrawing, OnlyAnOpaquePageOverTheWholeScreenSparesDrawingTheSceneBehindIt) {
    Node& stage = LoadNode(
        "<Node name='Stage'><Camera name='Camera' position='0 0 -10'/><MeshRenderer name='Box' "
        "mesh='Box'/></Node>");
    // Captures the page with the stage on and then off. The page's own triangles are in both
    // counts, so a higher first count means that the scene was drawn. The canvas is switched off
    // at the end to keep this page out of the next comparison.
    const auto sceneDrawn = [&](std::string_view page) {
        Show(page);
        const auto triangles = [&](bool withScene) {
            stage.SetActive(withScene);
            Frames();
            Capture();
            return app->Get<FrameStats>().triangles;
        };
        const bool drawn = triangles(true) > triangles(false);
        canvas->SetActive(false);
        return drawn;
    };
    EXPECT_FALSE(sceneDrawn(R"(<Backdrop name="Page"/>)"));
    // From here on the page lets the scene show or may do so: by its colour, by its alpha, by its
    // size, or by being a panel, even one with a radius of 0.
    EXPECT_TRUE(sceneDrawn(R"(<Backdrop name="Page" color="#141833/0.8"/>)"));
    EXPECT_TRUE(sceneDrawn(R"(<Backdrop name="Page" alpha="0.9"/>)"));
    EXPECT_TRUE(sceneDrawn(R"(<Backdrop name="Page" anchor="center" size="600"/>)"));
    EXPECT_TRUE(sceneDrawn(R"(<Panel name="Page" color="#141833" radius="0"/>)")) << "a panel's corners may be round";
}

// What a camera draws into a texture, a portrait say, is drawn still; the page must land in the picture after it.
TEST_F(UiDrawing, AnOpaquePageIsCapturedOverAPortraitThatIsStillDrawn) {
    host.SetResolution({640, 360});
    Node& stage = LoadNode("<Node name='Stage'><Camera name='Camera' position='0 0 -10'/></Node>");
    // With its one camera drawing into the texture, the scene puts nothing on the screen itself.
    stage.FindInChildren<Camera>()->RenderTo(Texture::Target(64, 64));
    Show(R"(<Backdrop name="Page"/>)");
    const Pixel middle = Capture().At(320, 180);
    EXPECT_GT(middle.r + middle.g + middle.b, 60) << "the page's night blue, not black";
}

TEST_F(UiDrawing, TheGalleryTakesAHandfulOfDrawCallsAndStaysOnTheScreen) {
    const char* pictures = std::getenv("FIZZWICK_PICTURES");
    for (const auto& [page, focus] : {std::pair("menu", "Play"), {"controls", "Yes"}}) {
        ShowGallery(page);
        The<Button>(focus).Select();
        for (const Resolution size : {Resolution{1280, 720}, Resolution{1024, 768}, Resolution{3840, 2160}}) {
            host.SetResolution(size);
            Ui::Current().BuildDrawList(size.ToVec2());  // The atlas may take this frame to make room.
            EXPECT_LE(Ui::Current().BuildDrawList(size.ToVec2()).batches.size(), 8u);
            for (const ShownWidget& shown : Ui::Current().Shown()) {
                // A widget clipped to less than the screen, as in a scrolling list, may rightly
                // reach beyond its clip.
                if (shown.clip != Rect{Vec2(0), size.ToVec2()}) continue;
                // The intersection equals the rectangle just when the widget lies wholly inside.
                // The 0.1 allows for rounding.
                EXPECT_EQ(shown.rect.Intersection(shown.clip.Grown(0.1f)), shown.rect) << shown.widget->Name();
            }
            if (pictures) Capture().SavePng(fmt::format("{}/{}_{}.png", pictures, page, size.height));
        }
        canvas->DestroyNow();
    }
}

TEST(UiAtlas, StaysBoundedHoweverManyWordsPassThrough) {
    Atlas atlas;
    const auto key = [](int number) { return Atlas::Key{Atlas::Kind::Word, {number, 0, 0}, "word"}; };
    const Bitmap word(1000, 600);
    // Ten pictures of 1000 by 600, one a frame under its own key. A word must be found in the
    // frame that added it, and the first must have given up its place by the end.
    for (int frame = 0; frame < 10; ++frame) {
        atlas.BeginFrame();
        atlas.Add(key(frame), word);
        EXPECT_TRUE(atlas.Find(key(frame)));
    }
    EXPECT_FALSE(atlas.Find(key(0)));
}

using UiLoading = UiFixture;

TEST_F(UiLoading, ATypoNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Button name='A' style='acton'/>", "no button style 'acton' (it has accent, action"},
        {"<Button name='A' icon='play_arow'/>", "no Material icon 'play_arow'"},
        {"<Image name='A' sprite='common/coyn'/>", "sprites/common/coyn.svg"},
        {"<Label name='A' anchor='middle'/>", "'middle' is no anchor"},
        {"<Panel name='A' margin='1 2 3'/>", "'1 2 3' is neither"},
    };
    for (const auto& [xml, message] : cases) {
        const auto load = [&] { Show(fmt::format("\n{}", xml)); };
        EXPECT_THAT(load, testing::AllOf(FailsSaying(":2: "), FailsSaying(message)));
    }
}

TEST_F(UiLoading, EverySpriteFileDrawsSomething) {
    for (const std::filesystem::path& file : ListFiles(AssetPath("sprites"), ".svg")) {
        // Turns a path such as sprites/common/disc.svg into "common/disc", the form that a page's
        // sprite attribute uses.
        const Sprite sprite = Sprite::Parse(file.lexically_relative(AssetPath("sprites")).replace_extension().string());
        const Bitmap picture = sprite.Rasterize(32, 32);
        EXPECT_TRUE(std::ranges::any_of(picture.Pixels(), &Pixel::a)) << file;
    }
}

}  // namespace
}  // namespace fizzwick
