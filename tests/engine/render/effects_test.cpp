/*
 * Runs particle systems, a 2D body and its trail for a set number of steps, then inspects the
 * planned shot for the quads, lights and mesh instances they add. Simulation moves on in Step and
 * Plan reads its present state, so the step counts are chosen against lifetimes at sixty steps a
 * second.
 */
#include "engine/render/effects/particle_system.h"
#include "engine/render/physics/body_2d.h"
#include "engine/render/render_fixture.h"

namespace fizzwick {
namespace {

using EffectsTest = RenderFixture;

TEST_F(EffectsTest, APooledBurstStartsWhereItIsPutFinishesAndPlaysAgain) {
    Load(
        "<ParticleSystem name='Puff' active='false' burst='6' duration='0' lifetime='0.5' speed='0' lightRange='2' "
        "onFinished='SetActive(false)'/>");
    ParticleSystem& puff = Find<ParticleSystem>("Puff");
    for (const float x : {1.0f, -2.0f}) {
        puff.SetActive(true);
        // The node is moved after it was activated; the burst must start here all the same, so
        // particles may not be placed before the next step.
        puff.GetNode().SetPosition({x, 0, 0});
        Step(10);
        const Shot shot = Plan();
        ASSERT_EQ(shot.quads.size(), 6);
        // At speed 0 the particles stay where they start, and the middle between two opposite
        // corners is the quad's centre.
        EXPECT_THAT((shot.quads[0][0].position + shot.quads[0][3].position) / 2.0f, IsNear(Vec3(x, 0, 0)));
        EXPECT_EQ(shot.lighting.points.size(), 1);

        // With the 10 steps above this makes 35, past the lifetime of 30 steps. The finish then
        // switches the node off, which readies it for the second round.
        Step(25);
        EXPECT_FALSE(puff.IsPlaying() || puff.GetNode().ActiveSelf());
    }
}

TEST_F(EffectsTest, ALoopKeepsToItsRateItsMaximumAndTheQualityAndSparesTheSharedRandom) {
    Load("<ParticleSystem name='Smoke' looping='true' prewarm='true' duration='0.3' rate='40' lifetime='1'/>");
    ParticleSystem& smoke = Find<ParticleSystem>("Smoke");
    Random::Shared().Seed(7);
    Step(1);
    // Rate times lifetime gives 40 live particles. Prewarming brings them in at the first step
    // instead of after a second.
    EXPECT_NEAR(smoke.ParticleCount(), 40, 2);

    app.Get<RenderQuality>().SetLevel(0);
    // Quality level 0 halves the number. Ninety steps outlast the lifetime of 60, so none from
    // before the change remain.
    Step(90);
    EXPECT_NEAR(smoke.ParticleCount(), 20, 2);
    smoke.maxParticles = 5;
    Step(90);
    EXPECT_LE(smoke.ParticleCount(), 5);
    // The shared generator still yields its first value after the seed, so the particles drew
    // nothing from it.
    EXPECT_EQ(Random::Shared().Value(), Random(7).Value());

    smoke.Stop();
    // Stop ends the emission, but live particles keep the system playing until they expire or are
    // cleared.
    EXPECT_TRUE(smoke.IsPlaying());
    smoke.Clear();
    EXPECT_FALSE(smoke.IsPlaying());
}

TEST_F(EffectsTest, DebrisComesToRestOnTheFloor) {
    Load(
        "<ParticleSystem name='Planks' burst='8' speed='2' gravity='20' bounce='0.3' lifetime='9' mesh='Box' "
        "material='floor'/>");
    Step(120);
    const Shot shot = Plan();
    ASSERT_EQ(shot.instances.size(), 8);
    for (const MeshInstance& plank : shot.instances) EXPECT_NEAR(PositionOf(plank).y, 0.05, 0.03);
}

TEST_F(EffectsTest, ABodyIsPushedAndLeavesATrailThatFades) {
    Load("<Body2D name='Orb' mass='2' position='0 0 1'><TrailRenderer seconds='0.2'/></Body2D>");
    Body2D& orb = Find<Body2D>("Orb");
    orb.AddImpulse({4, 0});
    orb.AddForce({0, 100});
    // The impulse gives a speed of 4 / 2 = 2. The force acts for one physics step: 100 / 2 over
    // 1/50 s gives a speed of 1, so one second of motion leads to (2, 1).
    Step(61);
    EXPECT_THAT(orb.GetNode().Position(), IsNear(Vec3(2, 1, 1)));
    const Shot shot = Plan();
    ASSERT_FALSE(shot.quads.empty());
    // The trail's end lies 0.2 seconds back, at 2 - 2 * 0.2 = 1.6.
    EXPECT_NEAR(shot.quads.back()[1].position.x, 1.6, 0.06);

    orb.velocity = {};
    orb.MovePosition({-1, 0});
    Step(30);
    EXPECT_THAT(orb.GetNode().Position(), IsNear(Vec3(-1, 0, 1)));
    EXPECT_TRUE(Plan().quads.empty());
}

}  // namespace
}  // namespace fizzwick
