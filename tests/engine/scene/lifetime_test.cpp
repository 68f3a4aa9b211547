/*
 * Follows components, routines and scenes through their lives by letting them write words into one
 * global trace, which each test compares with the order it expects. Probes note their hooks and
 * can run a reaction inside one; Actors have no hooks and note the progress of their coroutines.
 * Lifetimes loads the probes under an inactive root, so nothing has happened until a test
 * activates it, either step by step or through Wake. Time moves only with Step, and TakeTrace
 * empties the trace, so each check covers what came after the last one.
 */
#include "engine/scene/scene_fixture.h"

namespace fizzwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Outlives the App, to hear its last words.
std::string trace;

// Each note starts with a space, so the first one has to be trimmed.
std::string TakeTrace() {
    return std::string(Trim(std::exchange(trace, {})));
}

// Reached through AppState, so its subscribers go with the App.
struct Bell {
    Signal<int> rung;
};

struct Probe : Component {
    // Writes the note before it runs the reaction, so whatever the reaction sets off stands after
    // its cause in the trace. The reaction comes last because it may destroy this very probe.
    void Note(std::string_view what) {
        trace += fmt::format(" {}.{}", Name(), what);
        if (const auto reaction = reactions.find(what); reaction != reactions.end()) reaction->second();
    }

    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }

    void OnEnable() override {
        // Subscribed anew at every enable, because a subscription made here ends with the disable.
        Listen(AppState<Bell>().rung, &Probe::OnRung);
        Note("enable");
    }

    void OnRung(int times) { Note(fmt::format("rung{}", times)); }

    // The keys are views, so they must point to text that outlives the map, as literals do.
    std::map<std::string_view, std::function<void()>> reactions;
};

/// Has no hooks, so that the trace shows only its routines.
struct Actor : Component {
    // A local of this type notes the moment its coroutine is unwound, whether the routine ran out,
    // was stopped or failed.
    struct Farewell {
        ~Farewell() { trace += " unwound"; }
    };

    // Takes `act` by value, so the coroutine holds its own copy across the wait.
    static Routine Inner(std::function<void()> act) {
        const Farewell farewell;
        co_await Seconds(0.3f);
        // If `act` throws, " inner" is not written. If it stops the routine, the code still runs
        // on to its end, but Outer is not resumed.
        act();
        trace += " inner";
    }

    static Routine Outer(std::function<void()> act) {
        trace += " began";
        co_await Inner(act);
        trace += " outer";
        co_await NextFrame();
        trace += " ended";
    }

    static Routine NoteAfter(Wait wait, std::string text) {
        co_await std::move(wait);
        trace += ' ' + text;
    }
};

class Lifetimes : public SceneFixture {
protected:
    // Runs while `root` is initialized, when the base class has already made the App. The trace is
    // global and may hold the last words of the previous test's App, so it is cleared first. Probe
    // has to be registered before the XML can name it.
    Node& LoadProbes() {
        trace.clear();
        app->Components().Add<Probe>();
        return LoadNode(R"(
            <Node name="Root" active="false">
              <Probe name="A"> <Probe name="B"/> <Probe name="Off" active="false"/> </Probe>
            </Node>)");
    }

    Ref<Probe> Find(std::string_view name) const { return root.FindBelow(name)->Get<Probe>(); }

    // Gets create, enable, start and the first update over with, so that a test sees only what it
    // causes itself.
    void Wake() {
        root.SetActive(true);
        Step();
        trace.clear();
    }

    Node& root = LoadProbes();
};

TEST_F(Lifetimes, HooksComeInOrderAndOnlyToActiveNodes) {
    // Both probes are created before either is enabled. Off is inactive and does not appear at
    // all, not even when the App ends.
    root.SetActive(true);
    EXPECT_EQ(TakeTrace(), "A.create B.create A.enable B.enable");
    Step();
    EXPECT_EQ(TakeTrace(), "A.start B.start A.update B.update");

    // Waking again brings a second enable but no second create or start.
    root.SetActive(false);
    Step();
    root.SetActive(true);
    Find("B")->SetEnabled(false);
    Step();
    EXPECT_EQ(TakeTrace(), "A.disable B.disable A.enable B.enable B.disable A.update");

    // B was disabled before, so it gets quit and destroy but no second disable.
    app.reset();
    EXPECT_EQ(TakeTrace(), "A.quit B.quit A.disable A.destroy B.destroy");
}

TEST_F(Lifetimes, ASubscriptionLastsUntilDisableOnlyWhenMadeInEnable) {
    Wake();
    const Ref<Probe> b = Find("B");
    // Made outside OnEnable, so it survives the disable and ends only when B is destroyed. It
    // therefore comes before B.rung2, whose subscription is renewed later.
    b->Listen(AppState<Bell>().rung, [&] { trace += " lasting"; });
    b->SetActive(false);
    AppState<Bell>().rung.Raise(1);
    b->SetActive(true);
    AppState<Bell>().rung.Raise(2);
    b->GetNode().DestroyNow();
    AppState<Bell>().rung.Raise(3);

    EXPECT_EQ(TakeTrace(), "B.disable A.rung1 lasting B.enable A.rung2 lasting B.rung2 B.disable B.destroy A.rung3");
}

TEST_F(Lifetimes, DestructionWaitsForTheEndOfTheFrameOrItsTime) {
    Wake();
    const Ref<Probe> a = Find("A");
    const Ref<Probe> b = Find("B");
    b->GetNode().Destroy();
    a->GetNode().Destroy(0.25f);
    EXPECT_TRUE(b);
    // The first frame's end takes B. Two frames fall short of A's 0.25 seconds, and the third
    // reaches them.
    Step(2);
    EXPECT_FALSE(b);
    EXPECT_TRUE(a);
    Step();
    EXPECT_FALSE(a);
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(Lifetimes, AnEmptyRefIsLoggedWithThePathAndTheFrameGoesOn) {
    Wake();
    const Ref<Probe> gone = Find("Off");
    gone->GetNode().DestroyNow();
    // The same faulty reaction is run from a hook and from a signal. Each logs one error, and B
    // still gets its turn both times.
    Find("A")->reactions["update"] = Find("A")->reactions["rung1"] = [&] { gone->Note("never"); };
    Step();
    AppState<Bell>().rung.Raise(1);

    EXPECT_EQ(TakeTrace(), "A.update B.update A.rung1 B.rung1");
    EXPECT_THAT(log.Errors(), ElementsAre("Root/A (Probe): used an empty Ref<Probe>", testing::_));
}

TEST_F(Lifetimes, HooksMayDestroyWhatIsBeingWalked) {
    Wake();
    const Ref<Probe> a = Find("A");
    const Ref<Probe> b = Find("B");
    // The destructions nest: A's update destroys A, its disable destroys B, and B's destroy takes
    // the root above both. Each hook must still come once, with A.destroy last because A was
    // waiting for the inner ones.
    a->reactions["update"] = [&] { a->GetNode().DestroyNow(); };
    a->reactions["disable"] = [&] { b->GetNode().DestroyNow(); };
    b->reactions["destroy"] = [&] { root.DestroyNow(); };
    Step(2);

    EXPECT_EQ(TakeTrace(), "A.update A.disable B.disable B.destroy A.destroy");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Lifetimes, ANodeMovedOutDuringDestructionSurvives) {
    Wake();
    const Ref<Probe> b = Find("B");
    // B leaves for the active root before the destruction gets to it, so it is not even disabled
    // and updates as usual.
    Find("A")->reactions["disable"] = [&] { b->GetNode().SetParent(root); };
    Find("A")->GetNode().DestroyNow();
    Step();
    EXPECT_EQ(TakeTrace(), "A.disable A.destroy B.update");
}

TEST_F(Lifetimes, ARoutineBeginsAtOnceAndRunsNestedOnesToTheirEnd) {
    // Outer runs up to its first wait inside StartRoutine, before any frame. The 0.3 seconds end
    // in the third frame, where Inner's local is unwound before Outer goes on.
    const RoutineHandle routine = MakeNode("Stage").Add<Actor>().StartRoutine(Actor::Outer([] {}));
    EXPECT_EQ(TakeTrace(), "began");
    Step(2);
    EXPECT_EQ(TakeTrace(), "");
    Step();
    EXPECT_EQ(TakeTrace(), "inner unwound outer");
    Step();
    EXPECT_EQ(TakeTrace(), "ended");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Lifetimes, ARoutineStopsFromOutsideAndFromInside) {
    // Each way is tried twice: from outside while the routine waits, and from `act` while it runs.
    // In the second case the stop takes hold only when Inner is through, hence "inner" in the
    // trace.
    const std::function<void(Actor&)> ways[] = {
        [](Actor& actor) { actor.StopAllRoutines(); },
        [](Actor& actor) { actor.SetActive(false); },
        [](Actor& actor) { actor.RemoveNow(); },
        [](Actor& actor) { actor.GetNode().DestroyNow(); },
    };
    for (const auto& stop : ways) {
        Actor& outside = MakeNode("Stage").Add<Actor>();
        outside.StartRoutine(Actor::Outer([] {}));
        stop(outside);
        EXPECT_EQ(TakeTrace(), "began unwound");

        Actor& inside = MakeNode("Stage").Add<Actor>();
        inside.StartRoutine(Actor::Outer([&] { stop(inside); }));
        Step(6);
        EXPECT_EQ(TakeTrace(), "began inner unwound");
    }
    root.Add<Actor>().StartRoutine(Actor::Outer([] {}));
    EXPECT_EQ(TakeTrace(), "") << "on an inactive node";
}

TEST_F(Lifetimes, AFailureEndsTheRoutineAndThoseAroundIt) {
    Actor& actor = MakeNode("Stage").Add<Actor>();
    actor.StartRoutine(Actor::Outer([] { throw Error("tripped"); }));
    // The condition itself throws once the time has passed 0.35, so the wait fails and "no" is not
    // written.
    actor.StartRoutine(Actor::NoteAfter(Until([] { return Time::Now() > 0.35 ? throw Error("lost") : false; }), "no"));
    Step(6);
    EXPECT_EQ(TakeTrace(), "began unwound");
    EXPECT_THAT(log.Errors(), ElementsAre("Stage (Actor): tripped", "Stage (Actor): lost"));
}

TEST_F(Lifetimes, StoppedTimeHoldsOnlyGameTimeWaits) {
    Actor& actor = MakeNode("Stage").Add<Actor>();
    // With game time at a standstill only After has to wait; real seconds and frame waits go on.
    // The trace follows the place of each wait in the frame, not the order of the starts.
    Time::SetScale(0);
    actor.After(0.1f, [] { trace += " game"; });
    actor.StartRoutine(Actor::NoteAfter(RealSeconds(0.2f), "real"));
    actor.StartRoutine(Actor::NoteAfter(EndOfFrame(), "end"));
    actor.StartRoutine(Actor::NoteAfter(NextFrame(), "next"));
    Step(5);
    EXPECT_EQ(TakeTrace(), "next end real");
    Time::SetScale(1);
    Step();
    EXPECT_EQ(TakeTrace(), "game");
}

TEST_F(Lifetimes, ANewAppStartsClean) {
    Wake();
    // The old App must be gone before the new one is built; a plain assignment would build the
    // second while the first still lives.
    app.reset();
    app = std::make_unique<App>(host);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(AppState<Bell>().rung.SubscriberCount(), 0);
    EXPECT_FALSE(FindNode("Root"));
}

TEST_F(Lifetimes, ScenesLoadOverFramesAndSpareWhatIsKept) {
    Write("scenes/First", R"(<Scene><Probe name="Kept"/><Probe name="Left"/></Scene>)");
    Write("scenes/Second", R"(<Scene><Probe name="New"/></Scene>)");
    Scenes& scenes = Scenes::Instance();
    scenes.LoadNow("First");
    scenes.KeepAcrossScenes(*FindNode("Kept"));

    // A scene without a file sets `failed` instead of throwing, and does not hold up the next
    // load.
    const auto missing = scenes.Load("Third");
    const auto load = scenes.Load("Second");
    // Holds the loaded scene back at 0.9: its nodes cannot be found until activation is allowed.
    load->allowActivation = false;
    Step(3);
    EXPECT_TRUE(missing->failed);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(FindNode("New"));

    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->done && FindNode("New") && FindNode("Kept"));
    EXPECT_FALSE(FindNode("Left"));
    EXPECT_EQ(scenes.Active().Name(), "Second");
}

// Else its first picture would show every node as it was made, before its start had set it up.
TEST_F(Lifetimes, AScenesStartComesBeforeItIsFirstDrawn) {
    Write("scenes/Second", R"(<Scene><Probe name="New"/></Scene>)");
    const auto load = Scenes::Instance().Load("Second");
    while (!load->done) Step();
    EXPECT_EQ(TakeTrace(), "New.create New.enable New.start");
    Step();
    EXPECT_EQ(TakeTrace(), "New.update");
}

TEST_F(Lifetimes, ALowLoadingPriorityTakesOneStepAFrame) {
    Write("scenes/Second", R"(<Scene><Probe name="New"/></Scene>)");
    Write("scenes/Third", R"(<Scene><Probe name="Newer"/></Scene>)");
    Scenes& scenes = Scenes::Instance();
    // Queues a load, an unload and another load, and counts the frames until the last is done. It
    // unloads Third at the end, so the second run starts from the same state.
    const auto steps = [&](LoadPriority priority) {
        scenes.SetBackgroundLoadingPriority(priority);
        scenes.Load("Second", SceneMode::Additive);
        scenes.Unload("Second");
        const auto last = scenes.Load("Third", SceneMode::Additive);
        int frames = 0;
        for (; !last->done; ++frames) Step();
        scenes.UnloadNow("Third");
        return frames;
    };
    // Build, then activate and unload and build, then activate; or each of those in a frame of its own.
    EXPECT_EQ(steps(LoadPriority::Normal), 3);
    EXPECT_EQ(steps(LoadPriority::Low), 5);
}

TEST_F(Lifetimes, TheWorldTransformFollowsEveryAncestor) {
    Node& b = Find("B")->GetNode();
    b.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(b.Position(), Vec3(0, 0, 1));
    // The position was read before this, so an outdated world transform would show. A quarter turn
    // about Y takes +Z to +X, and the scale doubles it to (2, 0, 0).
    root.SetLocalRotation(FromEuler({0, 90, 0}));
    root.SetLocalScale(Vec3(2));
    EXPECT_LT(glm::distance(b.Position(), Vec3(2, 0, 0)), 1e-5f);

    b.SetParent(MakeNode("Other"), Keep::World);
    EXPECT_LT(glm::distance(b.LocalPosition(), Vec3(2, 0, 0)), 1e-5f);
    // From (2, 0, 0) the target lies one unit down and one ahead, which is a pitch of 45 degrees;
    // looking down is positive.
    b.LookAt({2, -1, 1});
    EXPECT_LT(glm::distance(ToEuler(b.Rotation()), Vec3(45, 0, 0)), 1e-3f);
}

}  // namespace
}  // namespace fizzwick
