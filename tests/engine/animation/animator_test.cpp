/*
 * Tests how an Animator moves between states and how a TimelinePlayer plays a timeline and drives
 * an animator bound to it. The fixtures write the XML to files, load a stage that uses them and
 * step the app in frames of 0.125 seconds. The tests then read positions, glow and notes, whose
 * expected values follow from the frames run.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_fixture.h"
#include "engine/animation/timeline_player.h"

namespace fizzwick {
namespace {

using testing::ElementsAre;

// The animator's fade of 0 holds for transitions that name none, so only Idle to Run takes time.
// The last transition stands outside the states and needs both the trigger and a Win of 0. Cheer's
// two events, at 0.1 and 0.11, fall within one frame, which lets a test see whether the second
// still comes after the first has changed the state.
constexpr std::string_view kRobot = R"x(
    <Animator fade="0">
      <Bool name="running"/> <Float name="pace" value="1"/> <Int name="Win"/> <Trigger name="Kick"/>
      <State name="Idle" length="1" loop="true">
        <To state="Run" when="running" fade="0.5"/>
        <To state="Cheer" when="Win>1" after="2"/>
      </State>
      <State name="Run" length="1" loop="true" speedFrom="pace">
        <Keys node="Body" move.y="4" move.x="0; 8 Linear"/>
        <To state="Idle" when="!running"/>
      </State>
      <State name="Kick" length="0.5" rate="24" then="Idle">
        <Keys glow="0; 4 Linear"/>
        <Event at="0.5" call="Note(kicked)"/>
      </State>
      <State name="Cheer" length="1">
        <Event at="0.1" call="Play(Kick)"/> <Event at="0.11" call="Note(too late)"/>
      </State>
      <To state="Kick" when="Kick Win=0"/>
    </Animator>)x";

class Animators : public AnimationFixture {
protected:
    // Stages a new robot and points stage, body and lamp at it, so a later call leaves them on the
    // later one.
    Animator& Robot(bool active = true) {
        return *Stage(fmt::format(R"(<Animator states="{}"/>)", robot), active).Get<Animator>();
    }

    // Written while the fixture is constructed, so the file is there before Robot is called.
    const std::string robot = File("robot", kRobot);
};

// After 0.25 of the 0.5 second fade, half of the move by 4 is added to the rest height of 1, which
// gives 3. After a full second at pace 0.5 the state is at 0.5, so x is 4 of 8 and the height a
// full 5.
TEST_F(Animators, FadeBetweenStatesAndPutBackWhatTheNextDoesNotKey) {
    Animator& animator = Robot();
    Run(0.25f);
    animator.SetBool("running", true);
    animator.SetFloat("pace", 0.5f);
    Run(0.25f);
    EXPECT_TRUE(animator.IsInState("Run"));
    EXPECT_EQ(body->LocalPosition().y, 3);
    Run(0.75f);
    EXPECT_EQ(body->LocalPosition(), Vec3(4, 5, 0));

    animator.SetBool("running", false);
    Run(0.125f);
    EXPECT_EQ(body->LocalPosition(), Vec3(0, 1, 0));
    // Idle has no keys for Body. Its rest is put back once, on leaving Run, and a position set
    // afterwards must stay.
    body->SetLocalPosition(Vec3(7));
    Run(1);
    EXPECT_EQ(body->LocalPosition(), Vec3(7));
}

// With Win at 1 neither Kick nor Cheer can begin, yet the trigger is kept. Once Win is 0, Kick
// runs and glow is at 2 of 4 halfway through its 0.5 seconds. A second "kicked" would show that
// the trigger had not been used up.
TEST_F(Animators, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
    Animator& animator = Robot();
    animator.SetInt("Win", 1);
    animator.SetTrigger("Kick");
    Run(1);
    EXPECT_EQ(animator.StateName(), "Idle");
    animator.SetInt("Win", 0);
    Run(0.25f);
    EXPECT_EQ(stage->glow, 2);
    Run(2);
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_THAT(stage->notes, ElementsAre("kicked"));
}

// Two laps of Idle take 2 seconds, and the change comes in the frame after them. That same frame
// passes 0.1 in Cheer, where the event plays Kick, so the event at 0.11 must not be called.
TEST_F(Animators, WaitForTheirLapsAndLetAnEventChangeTheState) {
    Animator& animator = Robot();
    animator.SetInt("Win", 2);
    Run(2);
    EXPECT_EQ(animator.StateName(), "Idle");
    Run(0.125f);
    EXPECT_EQ(animator.StateName(), "Kick");
    EXPECT_TRUE(stage->notes.empty());
}

// A Play on an inactive animator is kept, and its time starts only with activation: glow is 2
// after 0.25 seconds, not after the second before.
TEST_F(Animators, PlayWhatWasAskedWhileInactiveAndOtherwiseBeginAnew) {
    Animator& animator = Robot(false);
    animator.Play("Kick");
    Run(1);
    animator.SetActive(true);
    Run(0.25f);
    EXPECT_EQ(stage->glow, 2);

    // Disabling freezes glow at 2. Enabling starts over in Idle and forgets the trigger, which
    // would otherwise lead to Kick at once, as Win is 0.
    animator.SetTrigger("Kick");
    animator.SetEnabled(false);
    Run(1);
    EXPECT_EQ(stage->glow, 2);
    animator.SetEnabled(true);
    Run(0.125f);
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_EQ(stage->glow, 0);
}

// The copy has its own parameters too: the original never gets "running" and stays at its rest
// height.
TEST_F(Animators, ACopyAnimatesItsOwnNodes) {
    const Ref<Animator> copy = Instantiate(Ref(&Robot()));
    copy->SetBool("running", true);
    Run(0.5f);
    EXPECT_EQ(copy->GetNode().Find("Body")->LocalPosition().y, 5);
    EXPECT_EQ(body->LocalPosition().y, 1);
}

TEST_F(Animators, KnowTheirClipsAndRefuseUnknownNames) {
    Animator& animator = Robot();
    // A name after # picks the clip of that state: 0.5 seconds at a rate of 24 make 12 frames.
    const AnimationClip kick = AnimationClip::Parse(robot + "#Kick");
    EXPECT_EQ(kick.Length() * kick.FrameRate(), 12);
    EXPECT_THAT([&] { animator.Play("Fly"); }, FailsSaying(R"(no state "Fly")"));
    // Kick exists, but as a Trigger; a parameter must match in kind as well as in name.
    EXPECT_THAT([&] { animator.SetBool("Kick", true); }, FailsSaying(R"(no Bool "Kick")"));

    const std::string bad = File("bad", "<Animator><State name='A'>\n<To state='A' when='x'/></State></Animator>");
    EXPECT_THAT([&] { AnimatorStates::Parse(bad); }, FailsSaying(R"(bad.xml:2: the animator has no parameter "x")"));
}

class Timelines : public Animators {
protected:
    // The members are set up before this body runs, so the player is already staged.
    Timelines() {
        player->onEnded.Subscribe(app.get(), [this] { stage->notes.emplace_back("ended"); });
    }

    const Timeline show = Timeline::Parse(File("show", R"x(
        <Timeline length="1">
          <Keys node="Body" move.z="0; 8 Linear"/>
          <Active node="Lamp" from="0.5"/>
          <Event at="1" call="Note(last)"/>
          <Track name="Bot">
            <Play at="0.25" state="Kick"/>
            <Keys move.x="0; 8 Linear"/>
          </Track>
        </Timeline>)x"));
    // The order of these two matters. Both set stage, body and lamp, and the tests need them on
    // the player's stage, so the bot is made first and kept in its own reference.
    const Ref<Animator> bot = &Robot();
    const Ref<TimelinePlayer> player = Stage("<TimelinePlayer/>").Get<TimelinePlayer>();
};

// The default end puts everything back, Hold leaves the last values, and Loop begins again without
// reporting an end. After 2.25 seconds of looping, two laps are over and the third is at 0.25: z
// is 2, and Lamp is not yet active.
TEST_F(Timelines, StopHoldOrLoopAtTheirEnd) {
    player->Play(show);
    Run(2);
    EXPECT_THAT(stage->notes, ElementsAre("last", "ended"));
    EXPECT_EQ(body->LocalPosition().z, 0);
    EXPECT_FALSE(lamp->GetNode().ActiveSelf());

    player->Play(show, AtEnd::Hold);
    Run(2);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Position(), show.Duration());
    EXPECT_EQ(body->LocalPosition().z, 8);
    EXPECT_TRUE(lamp->GetNode().ActiveSelf());

    stage->notes.clear();
    player->Play(show, AtEnd::Loop);
    Run(2.25f);
    EXPECT_THAT(stage->notes, ElementsAre("last", "last"));
    EXPECT_EQ(body->LocalPosition().z, 2);
    EXPECT_FALSE(lamp->GetNode().ActiveSelf());
}

// The bot is bound only after the first frame, and still takes its values from the timeline's
// position: at 0.5, x is 4 of 8. Stop puts it back at once, without another frame.
TEST_F(Timelines, ATrackDrivesTheAnimatorBoundToItUntilTheStop) {
    player->Play(show, AtEnd::Hold);
    Run(0.125f);
    player->Bind("Bot", bot);
    Run(0.375f);
    EXPECT_EQ(bot->StateName(), "Kick");
    EXPECT_EQ(bot->GetNode().LocalPosition().x, 4);

    player->Stop();
    EXPECT_EQ(bot->StateName(), "Idle");
    EXPECT_EQ(bot->GetNode().LocalPosition().x, 0);
}

// The event replaces the timeline from within its own last frame. The first one's 9 9 9 is undone
// at once, and after another 0.5 seconds z is 4; a lost frame would make it 3. No "ended" may be
// noted, since the first was replaced and the second is still running.
TEST_F(Timelines, TheLastEventMayStartTheNextWithoutAFrameBetween) {
    class Chain : public Component {
    public:
        void Describe(Fields& fields) override {
            fields.Action("Next", [this] { Get<TimelinePlayer>()->Play(next); });
        }
        Timeline next;
    };
    player->GetNode().Add<Chain>().next = show;
    player->Play(Timeline::Parse(File("first", R"(
        <Timeline length="0.5"><Keys node="Body" position="9 9 9"/><Event at="0.5" call="Next"/></Timeline>)")));
    Run(0.5f);
    EXPECT_EQ(body->LocalPosition(), Vec3(0, 1, 0));
    Run(0.5f);
    EXPECT_EQ(body->LocalPosition().z, 4);
    EXPECT_TRUE(stage->notes.empty());
}

}  // namespace
}  // namespace fizzwick
