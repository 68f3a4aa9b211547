/*
 * Loads small scenes, steps them and checks where the main camera ends up, how it maps points to
 * the screen and what it picks there. Virtual cameras merely describe a view; the CameraBrain
 * beside the real camera chooses one and moves the camera during a step. Changes to priority,
 * activity or targets therefore show after the next Step, not at once. Sixty steps make one
 * second.
 */
#include "engine/render/cameras/virtual_camera.h"
#include "engine/render/physics/box_collider.h"
#include "engine/render/render_fixture.h"

namespace fizzwick {
namespace {

class CameraTest : public RenderFixture {
protected:
    // The brain is added after the scene is loaded, and the single step lets it place the camera
    // before a test reads the position.
    void LoadDirected(std::string_view nodes) {
        Load(nodes);
        root->Find("Camera")->Add<CameraBrain>();
        Step(1);
    }

    Vec3 CameraPosition() const { return Camera::Main()->GetNode().Position(); }
};

TEST_F(CameraTest, ScreenAndWorldAgreeWithEachOtherAndWithWhatIsDrawn) {
    for (const char* lens : {"", "orthographic='true'", "minAspect='3' viewportMin='0.5 0.25' rotation='10 -15 5'"}) {
        Load("", lens);
        const Camera& camera = *Camera::Main();
        const Vec3 point(1, 2, 3);
        const Vec3 pixel = camera.WorldToScreen(point);
        EXPECT_THAT(camera.ScreenToWorld(pixel, pixel.z), IsNear(point)) << lens;
        // A point behind the camera is told by its negative depth.
        EXPECT_LT(camera.WorldToScreen({0, 0, -20}).z, 0);

        const Shot shot = Plan();
        const Vec4 clip = shot.lens.projection * shot.lens.view * Vec4(point, 1);
        // Dividing by w gives -1 to 1 across the viewport, hence half its size as the factor. The
        // y is negated because screen y grows downwards.
        EXPECT_THAT(shot.viewport.Center() + Vec2(clip.x, -clip.y) / clip.w * shot.viewport.Size() / 2.0f,
                    IsNear(Vec2(pixel)))
            << lens;
    }
}

TEST_F(CameraTest, TheBrainBlendsToTheHighestPriorityOrCuts) {
    LoadDirected(R"(<VirtualCamera name="A" priority="5" position="0 0 0"/>
                    <VirtualCamera name="B" priority="1" position="8 0 0" fieldOfView="55" blendSeconds="1"/>
                    <VirtualCamera name="Elsewhere" priority="900" channel="menu" position="0 50 0"/>)");
    EXPECT_THAT(CameraPosition(), IsNear(Vec3(0)));

    Find<VirtualCamera>("B").priority = 100;
    // Half of the one-second blend: x is midway between 0 and 8, and the field of view of 45 lies
    // midway between B's 55 and A's 35. Elsewhere has the highest priority but sits on another
    // channel, so it does not compete.
    Step(30);
    EXPECT_THAT(CameraPosition(), IsNear(Vec3(4, 0, 0)));
    EXPECT_NEAR(Camera::Main()->fieldOfView, 45, 0.1);

    // Turning back half way starts from where the camera is.
    root->Find("B")->SetActive(false);
    Step(1);
    EXPECT_THAT(CameraPosition(), IsNear(Vec3(4, 0, 0)));
    Find<CameraBrain>("Camera").Cut();
    Step(1);
    EXPECT_THAT(CameraPosition(), IsNear(Vec3(0)));
}

TEST_F(CameraTest, FollowingLagsUnlessSnappedAndSurvivesItsTarget) {
    LoadDirected("<Node name='Bomb'/><VirtualCamera name='Follow' follow='Bomb' lookAt='Bomb' followOffset='0 4 -3'/>");
    // The offset (0, 4, -3) lies 5 units from the target, which is therefore seen at the centre of
    // the 1280 by 720 screen at depth 5.
    EXPECT_THAT(Camera::Main()->WorldToScreen({}), IsNear(Vec3(640, 360, 5)));

    root->Find("Bomb")->SetPosition({10, 0, 0});
    Step(6);
    // After a tenth of a second the camera has covered some 4 of the 10 units; Snap below skips
    // the rest.
    EXPECT_NEAR(CameraPosition().x, 4, 1);
    Find<VirtualCamera>("Follow").Snap();
    Step(1);
    EXPECT_THAT(CameraPosition(), IsNear(Vec3(10, 4, -3)));

    root->Find("Bomb")->DestroyNow();
    // With its target destroyed, the virtual camera stays where it last was.
    Step(5);
    EXPECT_THAT(CameraPosition(), IsNear(Vec3(10, 4, -3)));
}

TEST_F(CameraTest, AFittedArenaTouchesButNeverLeavesAnyShapeOfWindow) {
    LoadDirected("<VirtualCamera name='Overview' rotation='55 0 0' fit='15 1 11'/>");
    for (const Resolution size : {Resolution{800, 900}, Resolution{1024, 768}, Resolution{2520, 1080}}) {
        host.SetResolution(size);
        Step(1);
        float reach = 0;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number choose the sides: corner 5 is binary 101, giving (1, 0,
            // 1) - 0.5 and so the point (7.5, -0.5, 5.5).
            const Vec3 point = Vec3(15, 1, 11) * (Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f);
            // The share is 0 at the middle of the window and 1 at its edge, so a greatest share of
            // 1 means that the arena touches an edge and crosses none.
            const Vec2 share = glm::abs(Vec2(Camera::Main()->WorldToScreen(point)) / size.ToVec2() * 2.0f - 1.0f);
            reach = std::max({reach, share.x, share.y});
        }
        EXPECT_NEAR(reach, 1, 0.01) << size.width;
    }
}

TEST_F(CameraTest, NoiseShakesWithinItsAmplitudeAndLeavesNoDrift) {
    LoadDirected("<VirtualCamera name='Shaken'><CameraNoise amplitude='0.5' amplitudeGain='0.4'/></VirtualCamera>");
    float farthest = 0;
    for (int frame = 0; frame < 60; ++frame, Step(1)) farthest = std::max(farthest, std::abs(CameraPosition().x));
    // The limit is 0.5 * 0.4 = 0.2. The range of 0.149 to 0.201 demands a visible shake that keeps
    // within it.
    EXPECT_NEAR(farthest, 0.175, 0.026);

    Find<CameraNoise>("Shaken").amplitudeGain = 0;
    Step(1);
    // Exactly zero, so the shake is laid over the position and not added up from frame to frame.
    EXPECT_EQ(CameraPosition(), Vec3(0));
}

TEST_F(CameraTest, CollidersTurnWithTheirNodeAndTheNearestIsPicked) {
    Load(R"(<BoxCollider name="Room" size="100"/>
            <BoxCollider name="Far" size="1" scale="4 1 1" rotation="0 0 90" position="0 0 5"/>
            <BoxCollider name="Near"/>)");
    const BoxCollider& far = Find<BoxCollider>("Far");
    // The long side of 4 is turned from x to y, so the box reaches from -2 to 2 in y but just 0.5
    // to either side in x.
    EXPECT_TRUE(far.Contains({0, 2, 5}));
    EXPECT_FALSE(far.Contains({2, 0, 5}));

    const auto pick = [](Vec3 point) { return PickCollider(Camera::Main()->WorldToScreen(point)); };
    EXPECT_EQ(pick({0, 0, 0}), root->Find("Near"));
    EXPECT_EQ(pick({0, 1.8f, 5}), root->Find("Far"));
    // Room reaches 50 units each way and encloses this point, yet nothing is picked: a box around
    // the camera does not count.
    EXPECT_FALSE(pick({3, 0, 0}));
    root->Find("Near")->SetActive(false);
    EXPECT_EQ(pick({0, 0, 0}), root->Find("Far"));
}

}  // namespace
}  // namespace fizzwick
