/*
 * Tests the pieces that change values over time: easing functions, curves, clips with their
 * events, and tweens. The first two are evaluated directly. Clips are written to files and played
 * on a stage, tweens are started from code on the same kind of stage, and both move on as the app
 * steps. Expected numbers come from the rest values of that stage, such as Body's height of 1.
 */
#include "engine/animation/animation_fixture.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"

namespace fizzwick {
namespace {

using testing::ElementsAre;

TEST(Easing, EveryEaseButStepJoinsItsEndsWithoutAJump) {
    for (const EnumMember& member : EnumMembers<Ease>()) {
        const auto ease = static_cast<Ease>(member.value);
        // Neighbouring samples 0.001 apart may differ by 0.03 at most, which leaves room for steep
        // eases but catches a jump. Step is left out by the loop's condition, as it is made to
        // jump.
        for (float t = 0; ease != Ease::Step && t < 1; t += 0.001f) {
            ASSERT_NEAR(ApplyEase(ease, t), ApplyEase(ease, t + 0.001f), 0.03f) << member.name << " at " << t;
        }
    }
    // Worked by hand: 1 - 0.5² is 0.75, and 4 × 0.25³ is 0.0625. OutBack has to pass 1 before it
    // settles.
    EXPECT_EQ(ApplyEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_EQ(ApplyEase(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.6f), 1);
}

// Five keys without times are spread evenly, 0.25 apart. Just after the second key the curve must
// still be rising faster than a straight line to the third, which would give 0.904 at 0.26.
// Between the two keys of 1 it may not bulge above 1, and outside its range it keeps its end
// values.
TEST(Curve, RunsThroughItsKeysWithoutOvershootingOrStopping) {
    const Curve curve = Curve::Parse("0; 0.9; 1; 1; 0 Linear");
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(0.25f), 0.9f);
    EXPECT_GT(curve.Evaluate(0.26f), 0.905f);
    EXPECT_EQ(curve.Evaluate(0.875f), 0.5f);
    EXPECT_EQ(curve.Evaluate(2), 0);
    for (float t = 0; t < 1; t += 0.01f) ASSERT_LE(curve.Evaluate(t), 1);
}

class Clips : public AnimationFixture {
protected:
    // Stages anew on every call, so stage, body and lamp belong to the latest clip.
    ClipPlayer& Play(const std::string& name, std::string_view xml) {
        return *Stage(fmt::format(R"(<ClipPlayer clip="{}"/>)", File(name, xml))).Get<ClipPlayer>();
    }
};

// Halfway, move.y adds 1 to the rest height of 1, while position.x replaces x with 5. A turn of 90
// degrees points forward along x, and InQuad gives glow 8 × 0.25, which is 2. A caption can't be
// blended, so it holds until the next key's time. Lamp is active from 0.5 and already inactive at
// 0.75.
TEST_F(Clips, KeyTransformsActivityAndFields) {
    Play("clip", R"(
        <Clip length="1">
          <Keys node="Body" move.y="0; 2" position.x="4; 6" turn.y="0; 180" stretch="1; 3 1 1" ease="Linear"/>
          <Keys node="Lamp" Lantern.glow="0; 8 InQuad" tint.a="1; 0" caption="0: dim; 0.5: bright and warm"/>
          <Active node="Lamp" from="0.5" to="0.75"/>
        </Clip>)");
    Run(0.375f);
    EXPECT_EQ(lamp->caption, "dim");
    EXPECT_FALSE(lamp->GetNode().ActiveSelf());
    Run(0.125f);
    EXPECT_EQ(body->LocalPosition(), Vec3(5, 2, 0));
    EXPECT_NEAR(body->Forward().x, 1, 1e-5);
    EXPECT_EQ(body->LocalScale(), Vec3(2, 1, 1));
    EXPECT_EQ(lamp->glow, 2);
    EXPECT_EQ(lamp->tint, Color().WithAlpha(0.5f));
    EXPECT_EQ(lamp->caption, "bright and warm");
    EXPECT_TRUE(lamp->GetNode().ActiveSelf());
    Run(0.25f);
    EXPECT_FALSE(lamp->GetNode().ActiveSelf());
}

// Without a length, the clip ends at its last key, at 1 second. Glow has a single key, so its
// component is told of one change and not of one a frame.
TEST_F(Clips, EndHoldingStillAndRestartFromTheSameRestWhenEnabledAgain) {
    ClipPlayer& player = Play("clip", R"(<Clip><Keys node="Body" move.y="0: 0; 1: 2"/><Keys glow="0: 5"/></Clip>)");
    int ends = 0;
    player.onEnded.Subscribe(app.get(), [&] { ++ends; });
    EXPECT_TRUE(player.IsPlaying());
    const int changes = stage->changes;
    Run(2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(body->LocalPosition().y, 3);
    EXPECT_EQ(stage->changes, changes + 1);

    player.SetActive(false);
    player.SetActive(true);
    // Halfway again, the height is the first rest of 1 plus 1. Had the held height of 3 been taken
    // as the new rest, it would be 4.
    Run(0.5f);
    EXPECT_EQ(body->LocalPosition().y, 2);
}

TEST_F(Clips, CallEveryEventOnceALapEvenInALongFrame) {
    Play("clip", R"x(
        <Clip length="0.125" loop="true">
          <Event at="0.125" call="Note(end)"/> <Event at="0" call="Note(start)"/> <Event at="0.1" call="Lamp.Note(x)"/>
        </Clip>)x");
    // A step of 0.3 covers two laps of 0.125 and 0.05 of a third: three starts and two ends,
    // called by time and not in the order of the file. Another 0.01 reaches no event. Lamp is
    // inactive and still gets its two notes.
    app->Step(0.3f);
    EXPECT_THAT(stage->notes, ElementsAre("start", "end", "start", "end", "start"));
    app->Step(0.01f);
    EXPECT_EQ(stage->notes.size(), 5u);
    EXPECT_EQ(lamp->notes.size(), 2u);
}

TEST_F(Clips, SurviveTheDestructionOfWhatTheyKey) {
    Play("clip",
         R"(<Clip length="1" loop="true"><Keys node="Lamp" glow="0; 1" scale="1; 2"/><Keys glow="0; 1"/></Clip>)");
    Run(0.25f);
    // Lamp lies below Body and goes with it. The clip must go on with the stage's glow, and the
    // fixture fails the test if an error was logged.
    body->DestroyNow();
    Run(0.25f);
    EXPECT_EQ(stage->glow, 0.5f);
}

TEST_F(Clips, MistakesNameTheirFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Keys node="Tail" scale="1; 2"/>)", R"(scale: there is no node "Tail")"},
        {R"(<Keys glo="1; 2"/>)", R"(glo: no component of "Stage" has a field "glo")"},
        {R"(<Keys tint="#FFFFFF; pinkish"/>)", "tint: there is no colour"},
        {R"(<Keys glow="0.5: 1; 0.2: 2"/>)", R"(glow: the key "0.2: 2" is not later)"},
        {R"(<Event at="3" call="Note"/>)", "3 is after the end"},
        {R"(<Key/>)", "a clip has no <Key>"},
    };
    int count = 0;
    for (const auto& [line, message] : cases) {
        const std::string name = fmt::format("clip{}", ++count);
        const auto load = [&] { Play(name, fmt::format("<Clip length=\"1\">\n{}</Clip>", line)); };
        EXPECT_THAT(load, FailsSaying(fmt::format("{}.xml:2: {}", name, message)));
    }

    // An event that nothing answers shows only when it is called, so it is logged and not thrown.
    // Take then empties the log, which the fixture expects to be empty at the end.
    Play("unanswered", R"(<Clip><Event at="0" call="Explode"/></Clip>)");
    Run(1);
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("unanswered.xml:1: nothing answers the event Explode")));
    log.Take();
}

using Tweens = AnimationFixture;

// The second run goes well past the end, and x must still be 0.3 exactly. The note reads the
// position, so the last value has to be set before the callback runs.
TEST_F(Tweens, ArriveExactlyAndThenComplete) {
    Stage("");
    const auto note = [&] { stage->notes.push_back(fmt::format("{}", body->LocalPosition().x)); };
    const Tween tween =
        TweenLocalPosition(*body, {0.3f, 1, 0}, 1).WithEase(Ease::Linear).OnComplete({stage.Get(), note});
    Run(0.5f);
    EXPECT_EQ(body->LocalPosition(), Vec3(0.15f, 1, 0));
    Run(1);
    EXPECT_THAT(stage->notes, ElementsAre("0.3"));
    EXPECT_FALSE(tween.IsRunning());
}

// The third tween replaces the first, being on the same node and property, while the one for the
// position is left alone. Another is stopped, and the last loses its node. Running 3 seconds
// outlasts the longest, so a wrong completion would show.
TEST_F(Tweens, DoNotCompleteWhenReplacedStoppedOrOrphaned) {
    Stage("");
    const Callback<> fail(app.get(), [] { ADD_FAILURE(); });
    TweenLocalScale(*body, Vec3(9), 2).OnComplete(fail);
    TweenLocalPosition(*body, Vec3(4), 1);
    TweenLocalScale(*body, Vec3(2), 1);
    TweenLocalScale(stage->GetNode(), Vec3(2), 1).OnComplete(fail).Stop();
    TweenLocalScale(lamp->GetNode(), Vec3(2), 1).OnComplete(fail);
    lamp->GetNode().Destroy();
    Run(3);
    EXPECT_EQ(body->LocalScale(), Vec3(2));
    EXPECT_EQ(body->LocalPosition(), Vec3(4));
}

// At a scale of 0 a second of frames moves nothing and uses up none of the tween's time, so it
// still needs its full second afterwards.
TEST_F(Tweens, FollowTheTimeScale) {
    Stage("");
    const Vec3 before = body->LocalScale();
    Time::SetScale(0);
    TweenLocalScale(*body, before * 2.0f, 1);
    Run(1);
    EXPECT_EQ(body->LocalScale(), before);
    Time::SetScale(1);
    Run(1);
    EXPECT_EQ(body->LocalScale(), before * 2.0f);
}

}  // namespace
}  // namespace fizzwick
