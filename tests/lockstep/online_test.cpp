/*
 * Plays a small game between several peers through a relay in a virtual room, over links of chosen
 * quality, and checks that their verified states agree. A test joins peers, moves the room's time
 * on with Run or Step, and then reads each peer's session: its verified frame rests on confirmed
 * inputs, while its current frame may run ahead on predictions. Inputs, drops and freezes are set
 * between those calls and so take effect at a known point. KeptLog collects what the relay
 * reports, and MatchEnds adds a record of how each peer's match ended.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "lockstep/net/messages.h"
#include "lockstep_rig/tiny_game.h"
#include "lockstep_rig/virtual_room.h"

namespace fizzwick::lockstep {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::Pair;

constexpr LinkQuality kSteady{100ms};
constexpr LinkQuality kAwful{250ms, 30ms, 10, 5};

/// What the relay tells of its matches, kept as its host keeps it.
struct KeptLog : RelayLog {
    struct Match {
        SessionConfig config;
        Bytes runtimeConfig;
        InputRecorder recorder;
        std::map<int, std::string> seats;
        bool ended = false;
        bool resumed = false;
    };

    // The view is copied, since the entry outlives the call. With try_emplace a second call for
    // the same match number would change nothing. Seated, Confirmed and Ended look the match up
    // with at(), which throws if neither Began nor Resumed came first.
    void Began(int match, const SessionConfig& config, ByteView runtimeConfig, int firstTick) override {
        matches.try_emplace(match, Match{config, ToBytes(runtimeConfig), {firstTick, config.PlayerCount}, {}});
    }

    void Resumed(int match, const SessionConfig& config) override {
        matches.try_emplace(match, Match{.config = config, .recorder = {0, config.PlayerCount}, .resumed = true});
    }

    void Seated(int match, int player, std::string_view userId, bool spectator) override {
        matches.at(match).seats[player] = fmt::format("{}{}", userId, spectator ? " watching" : "");
    }

    void Confirmed(int match, const TickInputs& inputs) override { matches.at(match).recorder.Append(inputs); }
    void Ended(int match) override { matches.at(match).ended = true; }

    std::map<int, Match> matches;
};

struct Online : testing::Test {
    // Returns even when the session failed to start, so a test that expects a refusal has to look
    // at Running() and failure.
    VirtualPeer& Join(const std::string& user, LinkQuality quality = kSteady, StartParameters match = TinyMatch(4)) {
        VirtualPeer& peer = room.Enter(user, quality);
        Start(peer, std::move(match));
        return peer;
    }

    /// Waits for the relay's answer, so that slots are given out in the order of the calls.
    void Start(VirtualPeer& peer, StartParameters match) {
        Session& session = peer.Start(TinyGame(), std::move(match));
        session.pollInput = RandomInputs(peer.identity.actorNumber);
        session.OnFailed.Subscribe(&life, [this](const std::string& reason) { failure = reason; });
        const Duration end = room.Now() + 10s;
        while (session.GetState() == Session::State::Starting && room.Now() < end) room.Step();
    }

    static StartParameters From(const VirtualPeer& master) {
        StartParameters match = TinyMatch(4);
        // The snapshot goes through its encoded form and back, so rejoining from it tests the
        // encoding too.
        match.snapshot = DecodeSnapshot(EncodeSnapshot(master.session->TakeSnapshot()));
        return match;
    }

    /// Until the peer waits for its final frame to be confirmed.
    bool StepUntilAwaiting(const VirtualPeer& peer) {
        const Duration end = room.Now() + 5s;
        while (!peer.session->AwaitsFinalAgreement() && room.Now() < end) room.Step();
        return peer.session->AwaitsFinalAgreement();
    }

    static const TinyState& Verified(const VirtualPeer& peer) { return peer.session->VerifiedFrame<TinyFrame>().state; }
    static int VerifiedTick(const VirtualPeer& peer) { return peer.session->VerifiedFrame().Number(); }
    static int Lead(const VirtualPeer& peer) { return peer.session->CurrentFrame().Number() - VerifiedTick(peer); }

    /// Compares the recorded checksums themselves, without relying on the relay to.
    static void ExpectInStep(const VirtualPeer& a, const VirtualPeer& b) {
        const Checksums& others = *b.session->RecordedChecksums();
        const Checksums& own = *a.session->RecordedChecksums();
        // Searching backwards finds the newest of a's checksums that b recorded as well. Checksums
        // are 60 ticks apart here, so with both peers verified to 400 the newest shared one must
        // be later than 280. Peers that split before tick 300 would share none after 240 and fail.
        const auto common = std::find_first_of(own.rbegin(), own.rend(), others.begin(), others.end());
        ASSERT_NE(common, own.rend());
        EXPECT_GT(common->Tick, std::max(VerifiedTick(a), VerifiedTick(b)) - 120);
        EXPECT_FALSE(a.desync || b.desync);
    }

    /// Gives the peer an input that keeps changing, and counts the ticks confirmed with another than it had shown.
    int CountLateInputs(VirtualPeer& peer, Duration duration) {
        Session& session = *peer.session;
        const int player = session.LocalPlayers().front().Index();
        // ++polls / 2 gives 0, 1, 1, 2, 2 and so on, a new input every second poll, so an old
        // input repeated in place of a late one soon differs from it.
        session.pollInput = [polls = 0U](PlayerRef) mutable {
            return PlayerInput{++polls / 2, InputFlags::Repeatable};
        };
        std::map<int, PackedInput> shown;
        int late = 0;
        Lifetime watching;
        // Predicted frames note the input first shown for their tick; try_emplace keeps that note
        // when a rollback simulates the tick again. The verified frame then compares the confirmed
        // input with it. A tick that was never predicted has no note: operator[] gives it a
        // default input, so it counts as late unless the confirmed input equals that.
        session.OnSimulateFinished.Subscribe(&watching, [&](const FrameBase& frame) {
            const PackedInput input = static_cast<const TinyFrame&>(frame).state.Players[player].Input;
            if (frame.IsVerified()) {
                late += shown[frame.Number()] != input;
            } else {
                shown.try_emplace(frame.Number(), input);
            }
        });
        room.Run(3s);
        late = 0;
        room.Run(duration);
        return late;
    }

    // Must stand before room, whose initializer reads it; members are initialized in the order of
    // their declaration.
    std::shared_ptr<KeptLog> relayLog = std::make_shared<KeptLog>();
    VirtualRoom room{1, relayLog};
    std::string failure;
    Lifetime life;
    LogCapture log;
};

TEST_F(Online, ALocalInputShowsOnTheNextFrameAndARemoteOneIsRolledBackIn) {
    VirtualPeer& ann = Join("ann", {250ms});
    VirtualPeer& bob = Join("bob", {250ms});
    ann.session->pollInput = bob.session->pollInput = HeldInput(0);
    room.Run(3s);
    const auto shown = [](const VirtualPeer& peer) { return peer.session->CurrentFrame<TinyFrame>().state.Players[0]; };
    const int64_t start = shown(ann).Position;
    const int startTick = ann.session->CurrentFrame().Number();

    ann.session->pollInput = HeldInput(1);
    room.Run(ann.frameTime);
    EXPECT_EQ(shown(ann).Input, 1);
    EXPECT_EQ(shown(bob).Input, 0);
    // At 60 ticks a second 250 ms are 15 ticks, which ann has to predict; five more are allowed as
    // a margin.
    EXPECT_THAT(Lead(ann), AllOf(Ge(15), Le(20)));
    EXPECT_EQ(ann.session->PreviousFrame().Number(), ann.session->CurrentFrame().Number() - 1);

    room.Run(400ms);
    // The position grows by the input on each tick, and ann's input became 1 on the tick after
    // startTick. If that was 200 and bob now shows 225, he must have all 25 steps, which takes
    // simulating again the ticks that he had predicted with 0.
    EXPECT_EQ(shown(bob).Position, start + bob.session->CurrentFrame().Number() - startTick);
}

TEST_F(Online, EveryPeerVerifiesEachTickOnceAndHearsEachEventOnceOverAnAwfulLink) {
    std::map<int, std::vector<int>> heard;
    for (const char* user : {"ann", "bob", "cid"}) {
        VirtualPeer& peer = Join(user, kAwful);
        peer.events.OnRaisedFromGame<EventAdded>().Subscribe(&life, [&](const EventAdded& event, Session& session) {
            EXPECT_TRUE(session.CurrentFrame().IsVerified());
            EXPECT_EQ(session.CurrentFrame().Number(), event.Tick);
            heard[peer.identity.actorNumber].push_back(event.amount);
        });
    }
    VirtualPeer& ann = room.Peers().front();
    VirtualPeer& cid = room.Peers().back();
    cid.session->SendPlayerData(2, Bytes(Payload::kMaxSize, 7));
    std::vector<int> sent;
    for (int amount = 0; amount < 40; ++amount) {
        cid.session->SendCommand(AddCommand{sent.emplace_back(amount)});
        room.Run(amount % 3 * 100ms);
    }
    room.Run(5s);

    for (const VirtualPeer& peer : room.Peers()) {
        ExpectInStep(ann, peer);
        EXPECT_EQ(heard[peer.identity.actorNumber], sent);
        // The match starts at tick 60, so at tick 600 the state must have counted 540 verified
        // ticks.
        EXPECT_EQ(Verified(peer).VerifiedTicks, VerifiedTick(peer) - 60);
        EXPECT_THAT(std::span(Verified(peer).Players[2].Record).last(5), ElementsAre(7, 3, 0, 0, 0));
    }

    Session replay(TinyGame(), StartParameters::ForReplay(cid.session->RecordedReplay()), cid.events);
    // The replay raises its events on the same handlers, and this one is meant for the live match
    // only.
    cid.events.OnRaisedFromGame<EventAdded>().Clear();
    for (int second = 0; second < 20; ++second) replay.Update(1s);
    EXPECT_EQ(replay.TakeSnapshot(), cid.session->TakeSnapshot());
}

TEST_F(Online, TheFirstPeerFixesTheConfigurationAndSpectatorsGetTheHighSlots) {
    StartParameters couch = TinyMatch(5, "first");
    couch.localPlayerCount = 2;
    StartParameters watcher = TinyMatch(9, "second");
    watcher.spectator = true;

    EXPECT_THAT(Join("ann", kSteady, couch).session->LocalPlayers(), ElementsAre(0, 1));
    const VirtualPeer& spy = Join("spy", kSteady, watcher);
    // Slots go to players from the bottom and to spectators from the top: 4 is the highest of the
    // five, and 0 and 1 are ann's. The watcher's own wish for nine slots and other rules has no
    // effect.
    EXPECT_THAT(spy.session->LocalPlayers(), ElementsAre(4));
    EXPECT_EQ(AsText(Verified(spy).Rules), "first");
    EXPECT_THAT(Join("bob").session->LocalPlayers(), ElementsAre(2));
    // Only slot 3 is left and cid asks for two, so the join is refused as a whole; dee then still
    // finds slot 3 free.
    EXPECT_FALSE(Join("cid", kSteady, couch).Running());
    EXPECT_EQ(failure, "the match is full");
    EXPECT_THAT(Join("dee").session->LocalPlayers(), ElementsAre(3));
}

TEST_F(Online, ADroppedPeerIsABotUntilItRejoinsFromAnyPeersSnapshot) {
    VirtualPeer& ann = Join("ann", kAwful);
    VirtualPeer& bob = Join("bob", kAwful);
    VirtualPeer& cid = Join("cid", kAwful);
    room.Run(2s);
    const int botTicks = Verified(cid).Players[1].BotTicks;
    room.Drop(bob, false);
    room.Drop(ann);
    room.Run(4s);
    // Four seconds are 240 ticks. The bounds leave 55 to 100 of them, 0.9 to 1.7 seconds, for the
    // time until bob counts as gone and for ticks that are not verified yet.
    EXPECT_THAT(Verified(cid).Players[1].BotTicks - botTicks, AllOf(Ge(140), Le(185)));

    // What happens while the snapshot is under way must reach the rejoiner too.
    const StartParameters snapshot = From(cid);
    cid.session->SendCommand(AddCommand{5});
    room.Run(2s);
    VirtualPeer& bobAgain = Join("bob", kAwful, snapshot);
    VirtualPeer& annAgain = Join("ann", kAwful, From(bobAgain));
    // Slots are found again by user: bob returns first and still gets 1, although ann's slot 0 is
    // free.
    EXPECT_THAT(bobAgain.session->LocalPlayers(), ElementsAre(1));
    EXPECT_THAT(annAgain.session->LocalPlayers(), ElementsAre(0));
    room.Run(2s);
    const int botTicksOnReturn = Verified(cid).Players[1].BotTicks;
    room.Run(2s);

    EXPECT_EQ(Verified(cid).Players[1].BotTicks, botTicksOnReturn);
    EXPECT_EQ(Verified(bobAgain).Total, 5);
    ExpectInStep(cid, bobAgain);
    ExpectInStep(cid, annAgain);
}

TEST_F(Online, TheLastPeerMayLeaveWhileItsSnapshotIsUnderWay) {
    VirtualPeer& ann = Join("ann");
    room.Drop(Join("bob"));
    room.Run(2s);
    const StartParameters snapshot = From(ann);
    room.Drop(ann);
    room.Run(1s);
    // Slot 1 shows that the old match was still there after a second without peers; in a new one
    // bob would get slot 0.
    EXPECT_THAT(Join("bob", kSteady, snapshot).session->LocalPlayers(), ElementsAre(1));
}

TEST_F(Online, ASnapshotFromTheFutureIsRefused) {
    StartParameters match = From(Join("ann"));
    // Ann has only just started at tick 60, so the snapshot now claims tick 1060, which the match
    // has not reached.
    match.snapshot->tick += 1000;
    EXPECT_FALSE(Join("bob", kSteady, match).Running());
    EXPECT_THAT(failure, HasSubstr("no tick 1060"));
}

TEST_F(Online, ASlowOrSilentPeerStallsNobodyAndCatchesUp) {
    VirtualPeer& ann = Join("ann");
    VirtualPeer& hung = Join("hung");
    VirtualPeer& slow = Join("slow", {1500ms, 200ms, 30});
    slow.frameTime = 200ms;
    hung.frozen = true;
    room.Run(2s);
    const size_t sentToHung = hung.down->BytesSent();
    for (int check = 0; check < 300; ++check) {
        const int before = VerifiedTick(ann);
        room.Run(200ms);
        // 200 ms hold 12 ticks, so up to four may be missing in any one step.
        ASSERT_GE(VerifiedTick(ann) - before, 8);
    }
    EXPECT_EQ(hung.down->BytesSent(), sentToHung);
    EXPECT_GT(Verified(ann).Players[2].Position, 0);

    hung.frozen = false;
    room.Run(1s);
    EXPECT_NEAR(VerifiedTick(hung), VerifiedTick(ann), 3);
    ExpectInStep(ann, hung);
    EXPECT_FALSE(slow.desync);
    EXPECT_EQ(CountLateInputs(hung, 2s), 0);
}

TEST_F(Online, APeerThatLoadsWhilePausedHearsEverythingAfterwards) {
    VirtualPeer& ann = Join("ann");
    VirtualPeer& bob = Join("bob");
    bob.session->SetPaused(true);
    ann.session->SendCommand(AddCommand{});
    room.Run(10s);
    std::vector<int> heard;
    bob.events.OnAnyRaised.Subscribe(&life, [&](int id, const Event&) { heard.push_back(id); });
    bob.session->SetPaused(false);
    room.Run(1s);
    // The handler was added after ten seconds of pause, so both events had been kept until then,
    // and they come in the order they were raised.
    EXPECT_THAT(heard, ElementsAre(EventBegan::kId, EventAdded::kId));
    ExpectInStep(ann, bob);
}

TEST_F(Online, ClocksThatDriftOnePercentKeepTheirInputsOnTime) {
    VirtualPeer& fast = Join("fast");
    VirtualPeer& slow = Join("slow");
    fast.clockRate = 1.01;
    slow.clockRate = 0.99;
    EXPECT_EQ(CountLateInputs(slow, 60s), 0);
    EXPECT_EQ(CountLateInputs(fast, 20s), 0);
    // The two counts take 86 seconds with their settling time. Clocks two percent apart would part
    // by about 100 ticks in that time, so being within 3 means that the sessions corrected for it.
    EXPECT_NEAR(fast.session->CurrentFrame().Number(), slow.session->CurrentFrame().Number(), 3);
    EXPECT_LE(Lead(fast), 12);
    ExpectInStep(fast, slow);
}

TEST_F(Online, InputsStayOnTimeOverAnAwfulLinkAndAfterLatencyRises) {
    VirtualPeer& ann = Join("ann", {20ms});
    room.Run(2s);
    // The peer has settled on 20 ms before its link changes, and gets only the three uncounted
    // seconds at the start of CountLateInputs to adapt.
    ann.up->quality = ann.down->quality = kAwful;
    EXPECT_LE(CountLateInputs(ann, 30s), 18);  // One in a hundred.
}

TEST_F(Online, WithoutLatencyTicksAreVerifiedAtOnce) {
    VirtualPeer& ann = Join("ann", {});
    room.Run(2s);
    EXPECT_LE(Lead(ann), 1);
}

TEST_F(Online, ALateInputIsRepeatedOnlyIfRepeatableAndALateTapStillCounts) {
    VirtualPeer& ann = Join("ann");
    VirtualPeer& bob = Join("bob");
    VirtualPeer& cid = Join("cid");
    bob.session->pollInput = HeldInput(1);
    cid.session->pollInput = [](PlayerRef) { return PlayerInput{1}; };
    room.Run(2s);
    // Both fall silent while holding 1. Bob's input may be repeated for the missing ticks; cid's
    // lacks the flag, so his ticks get 0.
    bob.frozen = cid.frozen = true;
    room.Run(500ms);
    EXPECT_EQ(Verified(ann).Players[1].Input, 1);
    EXPECT_EQ(Verified(ann).Players[2].Input, 0);

    ann.session->pollInput = HeldInput(0);
    room.Run(500ms);
    const int64_t position = Verified(ann).Players[0].Position;
    // What ann sends is lost for 100 ms, and the tap, a 1 on the first poll alone, falls into that
    // time. When it does arrive its tick may be past, yet it has to count, and just once: position
    // + 1.
    ann.up->quality.lossPercent = 100;
    ann.session->pollInput = [polls = 0](PlayerRef) mutable { return PlayerInput{++polls == 1}; };
    room.Run(100ms);
    ann.up->quality.lossPercent = 0;
    room.Run(1s);
    EXPECT_EQ(Verified(ann).Players[0].Position, position + 1);
}

TEST_F(Online, EightPeersStayWithinTheirBandwidth) {
    for (int i = 0; i < 8; ++i) Join(std::to_string(i), {100ms, 10ms, 5}, TinyMatch(9));
    const VirtualPeer& last = room.Peers().back();
    room.Run(10s);
    EXPECT_LE(last.up->BytesSent() / 10, 2500);
    EXPECT_LE(last.down->BytesSent() / 10, 5000);
}

TEST_F(Online, ADesyncIsLoggedWithItsTickAndDumpsThatShowTheField) {
    VirtualPeer& ann = Join("ann", kAwful);
    VirtualPeer& bob = Join("bob", kAwful);
    while (VerifiedTick(bob) < 250) room.Step();
    // The verified state is changed behind the session's back, and later ticks carry the wrong
    // total on. The first checksum after tick 250 is that of 300, so this is the tick both peers
    // must report.
    const_cast<TinyState&>(Verified(bob)).Total = 13;
    room.Run(5s);

    ASSERT_TRUE(ann.desync && bob.desync);
    EXPECT_EQ(ann.desync->tick, 300);
    std::string mended = bob.desync->dump;
    const std::string_view line = "State.Total = 13\n";
    // With bob's one wrong line put right the dumps must match to the letter, so nothing else
    // differs. Were the line not in the dump, find would give npos and replace would throw.
    EXPECT_EQ(mended.replace(mended.find(line), line.size(), "State.Total = 0\n"), ann.desync->dump);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("out of sync at tick 300"), HasSubstr("out of sync at tick 300")));
    EXPECT_TRUE(log.Contains(bob.desync->dump));
    EXPECT_TRUE(bob.Running());
}

/// Three peers over an awful link, each end of the match noted with what that peer knew of a desync by then.
struct MatchEnds : Online, testing::WithParamInterface<bool> {
    struct End {
        int tick = 0;
        std::optional<Desync> desync;
    };
    std::map<std::string, End> ends;

    /// Gives the last of them, "cid", whom the tests damage.
    VirtualPeer& JoinThreeAndHearTheirEnds() {
        for (const char* user : {"ann", "bob", "cid"}) {
            VirtualPeer& peer = Join(user, kAwful);
            // The desync is copied at the moment the end is heard, so one found only afterwards
            // stays out of ends. The handler takes user by value, since it runs long after the
            // loop.
            peer.events.OnRaised<EventEnded>().Subscribe(
                &life, [this, &peer, user](const EventEnded& event) { ends[user] = {event.Tick, peer.desync}; });
        }
        return room.Peers().back();
    }
};

/// Whether the last tick of the match is damaged on one peer.
struct FinalFrame : MatchEnds {};

TEST_P(FinalFrame, IsComparedBeforeTheMatchsResultIsHeardAndADifferenceThereIsADesync) {
    const bool damaged = GetParam();
    VirtualPeer& cid = JoinThreeAndHearTheirEnds();
    cid.session->OnSimulateFinished.Subscribe(&life, [&](const FrameBase& frame) {
        const TinyState& state = static_cast<const TinyFrame&>(frame).state;
        // Over marks the last tick, and the change waits for its verified frame, so no checksum
        // from before it could give the damage away.
        if (damaged && frame.IsVerified() && state.Over) const_cast<TinyState&>(state).Total = 13;
    });
    room.Run(2s);
    room.Peers().front().session->SendCommand(EndCommand());
    room.Run(2s);

    ASSERT_EQ(ends.size(), 3);
    for (const auto& [user, end] : ends) {
        SCOPED_TRACE(user);
        EXPECT_EQ(end.tick, ends["ann"].tick);
        EXPECT_EQ(end.desync.has_value(), damaged);
        // The desync names the final tick itself, whether or not a regular checksum falls on it.
        if (end.desync) EXPECT_EQ(end.desync->tick, end.tick);
    }
    if (damaged) EXPECT_THAT(ends["cid"].desync->dump, HasSubstr("State.Total = 13\n"));
    EXPECT_FALSE(log.Contains("no word"));
}

INSTANTIATE_TEST_SUITE_P(Online, FinalFrame, testing::Bool(),
                         [](const auto& info) { return info.param ? "Damaged" : "Honest"; });

/// Whether one peer's match ends later than the others' (it goes on past their last tick) or earlier.
struct FinalTick : MatchEnds {};

TEST_P(FinalTick, OnOnePeerIsADesyncThatTheOthersHearOfBeforeTheMatchsResult) {
    const bool later = GetParam();
    VirtualPeer& cid = JoinThreeAndHearTheirEnds();
    room.Run(2s);
    // This is half a second ahead, while EndCommand follows after a whole one, so here cid ends on
    // its own before the others.
    const int early = VerifiedTick(cid) + 30;
    cid.session->OnSimulateFinished.Subscribe(&life, [&, damaged = false](const FrameBase& frame) mutable {
        TinyState& state = const_cast<TinyState&>(static_cast<const TinyFrame&>(frame).state);
        // The later case waits for the verified frame in which the match is over and clears Over,
        // so cid plays on. The earlier case waits for the tick early and sets it. The flag keeps
        // the change to one frame.
        if (damaged || !frame.IsVerified() || (later ? !state.Over : frame.Number() != early)) return;
        state.Over = !later;
        damaged = true;
    });
    room.Run(1s);
    room.Peers().front().session->SendCommand(EndCommand());
    room.Run(3s);

    for (const char* user : {"ann", "bob"}) {
        SCOPED_TRACE(user);
        ASSERT_TRUE(ends.contains(user));
        ASSERT_TRUE(ends[user].desync);
        EXPECT_EQ(ends[user].desync->tick, later ? ends[user].tick : early);
    }
    EXPECT_TRUE(cid.desync);
    EXPECT_FALSE(log.Contains("no word"));
}

INSTANTIATE_TEST_SUITE_P(Online, FinalTick, testing::Bool(),
                         [](const auto& info) { return info.param ? "Later" : "Earlier"; });

TEST_F(Online, APeerThatLeftOrHangsHoldsNobodysResultBack) {
    VirtualPeer& ann = Join("ann");
    VirtualPeer& bob = Join("bob");
    VirtualPeer& hung = Join("hung");
    std::optional<Duration> heard;
    ann.events.OnRaised<EventEnded>().Subscribe(&life, [&] { heard = room.Now(); });
    room.Run(2s);
    room.Drop(bob);
    hung.frozen = true;
    ann.session->SendCommand(EndCommand());
    ASSERT_TRUE(StepUntilAwaiting(ann));
    const Duration asked = room.Now();
    room.Run(1500ms);
    ASSERT_TRUE(heard);
    // In the next test a peer without an answer still waits after 1500 ms. Hearing the result
    // sooner means that the frame was confirmed without bob and the hung peer.
    EXPECT_LT(*heard - asked, 1500ms);
    EXPECT_FALSE(ann.desync);
    EXPECT_FALSE(log.Contains("no word"));
}

TEST_F(Online, ARelayThatNeverConfirmsTheFinalFrameHoldsTheResultBackForAMomentOnly) {
    VirtualPeer& ann = Join("ann");
    Join("bob");
    bool heard = false;
    ann.events.OnRaised<EventEnded>().Subscribe(&life, [&] { heard = true; });
    room.Run(2s);
    ann.session->SendCommand(EndCommand());
    ASSERT_TRUE(StepUntilAwaiting(ann));
    // The link is cut only once the final frame is verified, so that nothing but the relay's word
    // on it is missing.
    ann.down->Cut();
    room.Run(1500ms);
    EXPECT_FALSE(heard);
    room.Run(1s);
    EXPECT_TRUE(heard);
    EXPECT_TRUE(log.Contains("\"ann\" had no word on its final frame"));
    EXPECT_FALSE(ann.desync);
}

TEST_F(Online, ARematchBeginsAnewWhileOthersAreStillInTheOldMatch) {
    VirtualPeer& ann = Join("ann", kAwful);
    VirtualPeer& bob = Join("bob", kAwful);
    room.Run(3s);
    StartParameters saved = From(ann);
    // With the tick at which a match starts, the saved state begins a new match; with its own tick
    // it would ask to go on in a running one.
    saved.snapshot->tick = saved.config.RollbackWindow;

    for (const StartParameters& next : {TinyMatch(4, "again"), saved}) {
        bob.session->Shutdown();
        Start(bob, next);
        room.Run(500ms);
        // Bob is about 30 ticks into a match that started at 60, while ann has played at least
        // three seconds of the old one and is past 240.
        EXPECT_LT(VerifiedTick(bob), 120);
        EXPECT_GT(VerifiedTick(ann), 240);
        Start(ann, next);
        room.Run(4s);
        EXPECT_THAT(ann.session->LocalPlayers(), ElementsAre(1));
        ExpectInStep(ann, bob);
    }
}

// The host plays a match again from what its relay logs: that must be the match that its peers played.
TEST_F(Online, TheRelayLogsEachMatchFromItsFirstFrameAsItsPeersPlayIt) {
    VirtualPeer& ann = Join("ann", kAwful);
    VirtualPeer& bob = Join("bob", kAwful);
    StartParameters watching = TinyMatch(4);
    watching.spectator = true;
    Join("spy", kSteady, watching);
    for (int amount = 0; amount < 10; ++amount) {
        bob.session->SendCommand(AddCommand{amount});
        room.Run(300ms);
    }
    ASSERT_EQ(relayLog->matches.size(), 1);
    const KeptLog::Match& logged = relayLog->matches.at(1);
    EXPECT_THAT(logged.seats, ElementsAre(Pair(0, "ann"), Pair(1, "bob"), Pair(3, "spy watching")));

    const int tick = VerifiedTick(ann);
    ASSERT_GE(logged.recorder.LastTick(), tick);
    const auto context = TinyGame()(logged.config, logged.runtimeConfig);
    const auto frame = context->CreateFrame();
    frame->Initialize();
    // The match is played again without a session: a fresh frame is initialized from the logged
    // configuration, the player gets the logged changes and payloads, and ticks are simulated as
    // verified up to ann's. Equal bytes then show that the log lacks nothing the state depends on.
    InputPlayer ticks(logged.recorder.History().inputs.afterTick, logged.config.PlayerCount);
    ticks.Add(logged.recorder.History().inputs.changes);
    for (const TimedPayload& payload : logged.recorder.History().payloads) ticks.Add(payload);
    while (frame->Number() < tick) frame->Simulate(ticks.Next(), true);
    EXPECT_EQ(frame->Serialize(), ann.session->VerifiedFrame().Serialize());

    // A match that goes on from a saved game cannot be played from its inputs alone: only its seats are told, so that
    // the match before answers for it no more.
    StartParameters saved = From(ann);
    saved.snapshot->tick = saved.config.RollbackWindow;
    for (VirtualPeer* peer : {&ann, &bob}) {
        peer->session->Shutdown();
        Start(*peer, saved);
    }
    room.Run(2s);
    EXPECT_TRUE(Verified(bob).VerifiedTicks > 0);
    for (VirtualPeer& peer : room.Peers()) room.Drop(peer);
    room.Run(1s);
    ASSERT_EQ(relayLog->matches.size(), 2);
    const KeptLog::Match& resumed = relayLog->matches.at(2);
    EXPECT_TRUE(resumed.resumed);
    EXPECT_THAT(resumed.seats, ElementsAre(Pair(0, "ann"), Pair(1, "bob")));
    EXPECT_EQ(resumed.recorder.History().inputs.changes.size(), 0) << "no tick of it is told";
    EXPECT_TRUE(relayLog->matches.at(1).ended);
}

TEST_F(Online, BadMessagesHarmNobodyElse) {
    VirtualPeer& ann = Join("ann");
    VirtualPeer& bob = Join("bob");
    ann.session->pollInput = HeldInput(0);
    room.Run(1s);
    const int64_t position = Verified(ann).Players[0].Position;

    VirtualPeer& mal = room.Enter("mal");
    const auto send = [&](const ClientMessage& message) {
        mal.link->Send(EncodeMessage(1, message), Delivery::Reliable);
    };
    send(JoinMessage{.config = {.UpdateFPS = 0}});
    send(JoinMessage{.playerCount = 50});
    send(JoinMessage());
    const int now = VerifiedTick(ann);
    // Each breaks one rule: a slot that is ann's, a slot beyond the four, a span of 5000 ticks,
    // and a start 5000 ticks ahead of the match. Ann holds 0, so an accepted 1 would move her.
    send(InputMessage{0, {now, now + 30, {{now + 1, 0, {1}}}}});
    send(InputMessage{0, {now, now + 30, {{now + 1, 100, {1}}}}});
    send(InputMessage{0, {now, now + 5000, {{now + 1, 2, {1}}}}});
    send(InputMessage{0, {now + 5000, now + 5001, {{now + 5001, 2, {1}}}}});
    for (const int player : {-1, 0, 4}) send(Payload{player, PayloadKind::Command, EncodeCommand(AddCommand{1})});
    send(Payload{2, PayloadKind::Record, Bytes(Payload::kMaxSize + 1)});
    send(TickChecksum{6000, 0});
    mal.link->Send(Bytes(Link::kMaxReliableSize + 1), Delivery::Reliable);
    RNGSession rng(1);
    for (int size = 0; size < 200; ++size) {
        Bytes noise(size);
        std::ranges::generate(noise, [&] { return rng.Next(0, 256); });
        mal.link->Send(noise, Delivery::Unreliable);
        bob.down->Put(noise, Delivery::Unreliable);
    }
    room.Run(3s);

    const TinyState& state = Verified(ann);
    EXPECT_EQ(state.Players[0].Position, position);
    // Slot 2, the next free one after bob's, was played by a bot on every verified tick, so none
    // of the inputs sent for it got in.
    EXPECT_EQ(state.Players[2].BotTicks, state.VerifiedTicks);
    EXPECT_THAT(state.Players[2].Record, ElementsAre());
    EXPECT_EQ(state.Total, 0);
    ExpectInStep(ann, bob);
}

TEST_F(Online, AFloodOfCommandsIsCutOffAndStallsNobody) {
    VirtualPeer& ann = Join("ann", kAwful);
    VirtualPeer& mal = Join("mal");
    // Each command needs a tick of its own, so 5000 of them would fill 83 seconds.
    for (int i = 0; i < 5000; ++i) mal.session->SendCommand(AddCommand{1});
    room.Run(10s);
    EXPECT_NEAR(VerifiedTick(ann), VerifiedTick(mal), 60);
    room.Run(30s);
    // 40 seconds hold 2400 ticks, so a total of at most 2000 shows that commands were cut off, and
    // at least 1000 that those before the cut still counted.
    EXPECT_THAT(Verified(ann).Total, AllOf(Ge(1000), Le(2000)));
}

}  // namespace
}  // namespace fizzwick::lockstep
