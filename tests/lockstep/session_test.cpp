/*
 * Runs sessions of the small game without a network, where the tests hand in the time through
 * Update and read the resulting frame. A session starts inside Update, so the fixture's Start
 * calls it once with no time before a test goes on. Matches begin at tick 60, the length of the
 * rollback window, and play 60 ticks a second. Recorded replays, checksums and snapshots are fed
 * into new sessions, which have to come to the same state.
 */
#include "lockstep/session/session.h"

#include <list>

#include <gmock/gmock.h>

#include "base/log.h"
#include "lockstep_rig/tiny_game.h"

namespace fizzwick::lockstep {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A sixtieth of a second cut to whole microseconds: three of them are 49998 us, just short of
// 50000.
constexpr Duration kTick = 16666us;

struct OfflineSession : testing::Test {
    Session& Start(StartParameters parameters, RecordingFlags recording = RecordingFlags::Default) {
        Session& session = sessions.emplace_back(TinyGame(recording), std::move(parameters), events);
        session.Update(0us);
        return session;
    }

    /// Four seconds with changing inputs, a record and a command.
    Session& Play(StartParameters parameters) {
        // A new match goes from tick 60 to 180, takes the record and then the command, and stops
        // at 300.
        Session& session = Start(std::move(parameters));
        session.pollInput = RandomInputs(1);
        session.Update(2s);
        session.SendPlayerData(0, {1, 2, 3});
        session.SendCommand(AddCommand{7});
        session.Update(2s);
        return session;
    }

    static const TinyState& StateOf(const Session& session) { return session.CurrentFrame<TinyFrame>().state; }

    EventHandlers events;
    // A list, since Start hands out references that have to stay valid while further sessions are
    // added. It stands after events, so the sessions are destroyed before the handlers they were
    // given.
    std::list<Session> sessions;
    Lifetime life;
    LogCapture log;
};

TEST_F(OfflineSession, VerifiesOneTickForEachSixtiethOfASecond) {
    StartParameters parameters = TinyMatch(3);
    parameters.localPlayerCount = 2;
    Session& session = Start(parameters);
    session.pollInput = [](PlayerRef player) { return PlayerInput{player.Index() + 1U}; };
    for (int frame = 0; frame < 145; ++frame) session.Update(7ms);

    EXPECT_EQ(session.CurrentFrame().Number(), session.Config().RollbackWindow + 60);
    EXPECT_EQ(session.PreviousFrame().Number(), session.CurrentFrame().Number() - 1);
    // 145 x 7 ms are 1015 ms: 60 whole ticks, and 15 ms that make 0.9 of the next. ElapsedTime
    // leaves that rest out.
    EXPECT_NEAR(session.TickFraction(), 0.9, 0.001);
    EXPECT_EQ(session.ElapsedTime(), 1s);
    EXPECT_EQ(StateOf(session).VerifiedTicks, 60);
    // Player 1 polls 2 on each of the 60 ticks; player 2 is not local and is played as a bot.
    EXPECT_EQ(StateOf(session).Players[1].Position, 120);
    EXPECT_EQ(StateOf(session).Players[1].BotTicks, 0);
    EXPECT_EQ(StateOf(session).Players[2].BotTicks, 60);
}

TEST_F(OfflineSession, GivesEachOfAPlayersRecordsAndCommandsATickOfItsOwn) {
    Session& session = Start(TinyMatch(2));
    std::vector<std::pair<int, int>> heard;
    events.OnRaised<EventAdded>().Subscribe(&life, [&](const EventAdded& e) { heard.emplace_back(e.Tick, e.amount); });
    session.SendPlayerData(0, {9});
    session.SendCommand(AddCommand{1});
    session.SendCommand(AddCommand{2});
    session.Update(1s);

    EXPECT_THAT(StateOf(session).Players[0].Record, ElementsAre(9, 0, 0, 0, 0));
    // The first tick is 61, which the record takes, so the commands follow on 62 and 63.
    EXPECT_THAT(heard, ElementsAre(std::pair(62, 1), std::pair(63, 2)));
    EXPECT_THROW(session.SendCommand(1, AddCommand{}), Error);
    EXPECT_THROW(session.SendPlayerData(0, Bytes(Payload::kMaxSize + 1)), Error);
}

TEST_F(OfflineSession, DeliversEventsNewestFirstAndAFailingHandlerEndsOnlyItsEvent) {
    StartParameters parameters = TinyMatch(3);
    parameters.localPlayerCount = 3;
    Session& session = Start(parameters);
    std::string heard;
    events.OnAnyRaised.Subscribe(&life, [&](int id, const Event&) { heard += fmt::format(" {}:", id); });
    events.OnRaised<EventAdded>().Subscribe(&life, [&](const EventAdded& event) {
        if (event.player == 1) throw Error("broken");
        heard += std::to_string(event.player);
    });
    events.OnRaisedFromGame<EventAdded>().Subscribe(&life, [&] { heard += "g"; });
    for (int player = 0; player < 3; ++player) session.SendCommand(player, AddCommand{});
    session.Update(3 * kTick);

    // Event 0 comes first, from the start of the match. Of the three commands player 2's event is
    // heard first, by the general, the typed and the game handler in turn. For player 1 the typed
    // handler throws, which leaves a bare " 3:" without a "g", yet player 0's event still arrives.
    EXPECT_EQ(heard, " 0: 3:2g 3: 3:0g");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(OfflineSession, KeepsTheEventsOfOnInitUntilItIsUnpaused) {
    Session session(TinyGame(), TinyMatch(1), events);
    session.OnGameStart.Subscribe(&life, [&] { session.SetPaused(true); });
    for (int frame = 0; frame < 5; ++frame) session.Update(1s);

    int began = 0;
    events.OnRaised<EventBegan>().Subscribe(&life, [&] { ++began; });
    session.SetPaused(false);
    session.Update(kTick);
    EXPECT_EQ(began, 1);
    // The five seconds under pause are not made up: the count is 1, not 301.
    EXPECT_EQ(StateOf(session).VerifiedTicks, 1);
}

TEST_F(OfflineSession, StopsAfterTheTickWhoseHandlerShutsItDown) {
    Session& session = Start(TinyMatch(1));
    events.OnRaisedFromGame<EventAdded>().Subscribe(&life, [](const EventAdded&, Session& game) { game.Shutdown(); });
    session.SendCommand(AddCommand{});
    session.Update(1s);
    session.Update(1s);
    EXPECT_EQ(session.GetState(), Session::State::Stopped);
    // The command runs on tick 61; the 59 ticks left of that second are not played, nor is the
    // second after it.
    EXPECT_EQ(session.RecordedReplay().history.inputs.lastTick, 61);
}

TEST_F(OfflineSession, GoesOnFromASnapshotWithoutOnInit) {
    StartParameters parameters = TinyMatch(2, "other rules");
    parameters.snapshot = Play(TinyMatch(2)).TakeSnapshot();
    Session session(TinyGame(), parameters, events);
    std::vector<int> starts;
    session.OnGameStart.Subscribe(&life, [&] { starts.push_back(0); });
    session.OnGameStartFromSnapshot.Subscribe(&life, [&](int tick) { starts.push_back(tick); });
    session.Update(0us);

    // Play ended on tick 300. OnGameStart would have added a 0, and a state set up anew with the
    // other rules would not equal the snapshot below.
    EXPECT_THAT(starts, ElementsAre(300));
    EXPECT_EQ(session.TakeSnapshot(), parameters.snapshot);
}

TEST_F(OfflineSession, FailsWithTheReasonWhenItCannotStart) {
    // Takes a valid match and spoils one thing in it, so that the session has just the expected
    // reason to fail.
    const auto with = [](auto change) {
        StartParameters parameters = TinyMatch(2);
        change(parameters);
        return parameters;
    };
    const std::pair<StartParameters, std::string> cases[] = {
        {TinyMatch(2, "bad"), "the rules are bad"},
        {TinyMatch(0), "PlayerCount is 0"},
        {with([](auto& p) { p.snapshot = Snapshot{100, {1, 2}}; }), "snapshot"},
        {with([](auto& p) { p.snapshot = Snapshot{-5}; }), "tick -5"},
        {with([](auto& p) { p.mode = SessionMode::Multiplayer; }), "no connection"},
    };
    for (const auto& [parameters, expected] : cases) {
        Session session(TinyGame(), parameters, events);
        std::string reason;
        session.OnFailed.Subscribe(&life, [&](const std::string& text) { reason = text; });
        session.Update(1s);
        EXPECT_THAT(reason, HasSubstr(expected));
        EXPECT_EQ(session.GetState(), Session::State::Failed);
        EXPECT_FALSE(session.HasStarted());
    }
}

TEST_F(OfflineSession, RecordsOnlyWhatTheGameAsksFor) {
    Session& inputs = Start(TinyMatch(1), RecordingFlags::Input);
    Session& nothing = Start(TinyMatch(1), RecordingFlags::None);
    inputs.Update(2s);
    nothing.Update(2s);
    EXPECT_EQ(inputs.RecordedReplay().history.inputs.lastTick, 180);
    EXPECT_FALSE(inputs.RecordedChecksums());
    EXPECT_TRUE(nothing.RecordedReplay().history.inputs.Empty());
}

using Replays = OfflineSession;

TEST_F(Replays, PlayBackToTheSameChecksumInEachFormAlsoFromASnapshot) {
    StartParameters resumed = TinyMatch(2);
    resumed.snapshot = Play(TinyMatch(2)).TakeSnapshot();
    for (const StartParameters& parameters : {TinyMatch(2), resumed}) {
        const Session& match = Play(parameters);
        const Replay recorded = match.RecordedReplay();
        const Checksums checksums = ChecksumsFromJson(ChecksumsToJson(*match.RecordedChecksums()));
        EXPECT_EQ(checksums.size(), 4);

        for (const Replay& replay : {Replay::FromJson(recorded.ToJson()), Replay::FromBson(recorded.ToBson())}) {
            Session& session = Start(StartParameters::ForReplay(replay, checksums));
            // A replay must ignore both; 100 more in the total would show in the checksum.
            session.SendPlayerData(0, {1});
            session.SendCommand(0, AddCommand{100});
            session.Update(3s);
            // Three seconds have played 180 of the match's 240 ticks.
            EXPECT_FALSE(session.ReplayFinished());
            session.Update(3s);
            EXPECT_TRUE(session.ReplayFinished());
            EXPECT_EQ(session.CurrentFrame().CalculateChecksum(), match.CurrentFrame().CalculateChecksum());
        }
    }
    EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(Replays, ReportTheFirstTickThatDiffersFromItsChecksum) {
    const Session& match = Play(TinyMatch(2));
    Replay replay = match.RecordedReplay();
    // Takes away the command of 7, which Play sent last, shortly after tick 180. The total is
    // wrong from there on, in the checksums of both 240 and 300, but only the first is logged.
    replay.history.payloads.pop_back();
    Start(StartParameters::ForReplay(replay, *match.RecordedChecksums())).Update(4s);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("out of sync at tick 240")));
}

TEST_F(Replays, NeverPlayAsAnotherMatchWhenDamaged) {
    const Replay replay = Play(TinyMatch(2)).RecordedReplay();
    const Bytes bson = replay.ToBson();
    // Each shorter prefix, down to the empty one, must be refused. One flipped bit in a byte must
    // be refused too or change nothing; any exception other than FormatError would escape the try
    // and fail the test.
    for (size_t i = 0; i < bson.size(); ++i) {
        Bytes flipped = bson;
        flipped[i] ^= 0x04;
        EXPECT_THROW(Replay::FromBson(ByteView(bson).first(i)), FormatError);
        try {
            // Damage to the name of a member that holds its default is harmless.
            EXPECT_EQ(Replay::FromBson(flipped), replay) << i;
        } catch (const FormatError& error) {
            EXPECT_THAT(error.what(), HasSubstr("replay"));
        }
    }

    Replay stranger = replay;
    // With two players the slots are 0 and 1, so a 2 is well-formed JSON but names nobody.
    stranger.history.inputs.changes.back().player = 2;
    EXPECT_THAT([&] { Replay::FromJson(stranger.ToJson()); }, ThrowsMessage<FormatError>(HasSubstr("no player's")));
    EXPECT_THROW(Replay::FromJson(replay.ToJson().substr(0, 100)), FormatError);
}

}  // namespace
}  // namespace fizzwick::lockstep
