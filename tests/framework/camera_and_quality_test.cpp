/*
 * Checks how the camera answers the mouse and how the quality components act on loaded nodes.
 * Input is posted to the host and handled in the following step, so each check comes after at
 * least one frame. The quality tests load small scenes, change the level or the frame rate, and
 * look at what is left or set.
 */
#include "engine/render.h"
#include "framework/bare_framework.h"
#include "framework/camera/cam_config.h"
#include "framework/quality/graphics_quality_preset.h"
#include "framework/quality/render_helpers.h"

namespace fizzwick {
namespace {

class PanningCamera : public BareFramework {
protected:
    // The members below are loaded before this body runs, so both frames already see the managers
    // and the camera.
    PanningCamera() { Step(2); }

    // Each event gets its own frame, and the button is released where the drag ended.
    void DragFrom(Vec2 start, Vec2 way) {
        const InputEvent events[] = {MouseMoved{start}, MouseButtonChanged{MouseButton::Left, true},
                                     MouseMoved{start + way}, MouseButtonChanged{MouseButton::Left, false}};
        for (const InputEvent& event : events) {
            host.Post(event);
            Step();
        }
    }

    Node& managers = LoadNode(R"(<Updater name="Managers"><Config/></Updater>)");
    Node& camera = LoadNode(R"(
        <Camera name="Map" orthographic="true" position="0 10 100" rotation="90 0 0">
          <CamConfig/> <CamZoom/> <MoveCam MinX="0" MaxX="100" MinY="0" MaxY="200"/>
        </Camera>)");
};

TEST_F(PanningCamera, PansAgainstTheDragWithinItsBounds) {
    // The camera was placed at 0 but is held 22 inside the bounds, which allows 22 to 78. A drag
    // of 100 pixels moves it by 10, the other way. The drag that starts at height 20 is ignored,
    // and the last one would lead to 112.
    EXPECT_FLOAT_EQ(camera.Position().x, 22);
    DragFrom({900, 400}, {-100, 0});
    EXPECT_FLOAT_EQ(camera.Position().x, 32);
    DragFrom({900, 20}, {-100, 0});
    EXPECT_FLOAT_EQ(camera.Position().x, 32);
    DragFrom({900, 400}, {-800, 0});
    EXPECT_FLOAT_EQ(camera.Position().x, 78);
}

TEST_F(PanningCamera, ZoomsByTheWheelUntilItIsSwitchedOff) {
    for (const bool enabled : {true, false}) {
        CamConfig::SetEnable(enabled);
        host.Post(WheelTurned{{0, 1}});
        Step();
        // The second turn of the wheel must leave the size that the first one set.
        EXPECT_FLOAT_EQ(camera.Get<Camera>()->orthographicSize, 38);
    }
}

using Quality = BareFramework;

TEST_F(Quality, APresetActsAtItsOwnLevelsAlsoWhenItComesLater) {
    constexpr const char* kDecoration =
        R"(<SceneObjectQualityPreset name="Extra" quality="Low Medium" destroy="true"/>)";
    // A Ref turns false once its node is destroyed, where a plain reference would dangle.
    const Ref<Node> early = &LoadNode(kDecoration);
    GraphicsQualityPreset::SetQuality(2);
    Step();
    ASSERT_TRUE(early);
    // Level 1 is among the preset's levels and 2 is not. The early node must go when the level
    // changes, the late one although the level was set before it was loaded.
    GraphicsQualityPreset::SetQuality(1);
    const Ref<Node> late = &LoadNode(kDecoration);
    Step();
    EXPECT_FALSE(early || late);
}

TEST_F(Quality, LoadedMaterialsKeepTheOrderOfTheirReferences) {
    const Node& ball = LoadNode(R"(
        <MeshRenderer name="Ball" mesh="Sphere size=1">
          <RendererQualityPresetAsAddressable quality="Ultra" materials="wood, gold"/>
        </MeshRenderer>)");
    // The materials arrive over some frames, and their order must be that of the attribute.
    Step(3);
    EXPECT_THAT(ball.Get<MeshRenderer>()->materials,
                testing::ElementsAre(Material::Parse("wood"), Material::Parse("gold")));
}

TEST_F(Quality, TheRenderScaleSettlesAtTheShareOfTheTargetRate) {
    LoadNode(R"(<DynamicResolutionSetter name="Scaler"/>)");
    host.SetTargetFrameRate(60);
    // 48 of 60 frames give 0.8. 30 would give 0.5 but stops at 0.7, and 64 would exceed 1. Each
    // rate runs for 24 seconds, starting from the scale the previous one left.
    for (const auto& [rate, scale] : {std::pair(48, 0.8f), {30, 0.7f}, {64, 1.0f}}) {
        Step(rate * 24, 1.0f / static_cast<float>(rate));
        EXPECT_NEAR(AppState<RenderQuality>().Pipeline().renderScale, scale, 0.02f);
    }
}

}  // namespace

}  // namespace fizzwick
