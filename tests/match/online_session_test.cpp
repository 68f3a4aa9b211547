/*
 * Tests matches over the network, with the real game and a second player in one process, both
 * talking to the game's embedded server. `Peer` hooks into the game's network phase, so running
 * the game's frames also moves the peer's connections and session. A test first brings both into a
 * room, then starts the game's session, and may then let the peer join with the same
 * configuration. The tests steer the peer through its `input`, its room properties and its calls,
 * and compare what the game simulates, shows or receives.
 */
#include "engine/scene.h"
#include "framework/assets/asset_wrappers.h"
#include "lockstep/input_packing.h"
#include "match/match_fixture.h"
#include "match/session/frame_setup.h"
#include "multiplayer/rooms/room_manager.h"
#include "server/embedded_server.h"
#include "services/service_clients.h"

namespace fizzwick {
namespace {

using namespace services;
using namespace std::chrono_literals;

/// Two robots and a spectator's place.
constexpr int kSlots = 3;

/// Another player on the game's own server, with no game around it.
class Peer : public Owner {
public:
    // Logs in and connects by itself: the answer to the login triggers the connection to the
    // rooms. Both need frames to pass, so the caller has to run the game until `rooms` is in the
    // lobby.
    explicit Peer(App& app) : clients_(Backend(app), std::make_unique<InProcessDialer>(Server(app).listener)) {
        const auto connect = [this](const LoginResult& login) {
            rooms.Connect({.userId = login.PlayFabId, .gameVersion = Config::GetConnectionVersion()});
        };
        clients_.backend.Send(LoginWithCustomID{clients_.backend.TitleId(), "peer-device", true}, {this, connect}, {});
        app.On(Phase::Network).Subscribe(this, [this] {
            clients_.backend.Service();
            rooms.Service();
            // There is no session until `JoinMatch`. It advances by real time, independent of the
            // game's time scale.
            if (session) session->Update(FromSeconds(Time::RealDelta()));
        });
    }

    // Copies the configuration of the running game, so the game's own session must have been
    // started before.
    void JoinMatch() {
        lockstep::StartParameters start{.mode = SessionMode::Multiplayer,
                                        .config = RunningGame()->Config(),
                                        .runtimeConfig = RunningGame()->RuntimeConfig().ToByteArray(),
                                        .link = rooms.MatchLink()};
        session.emplace(Simulation::CreateGameFactory(SimulationAssets()), std::move(start), events_);
        // The player's record can go out only once the session has started, as the local player's
        // slot is taken from it.
        session->OnGameStart.Subscribe(this, [this] {
            const RuntimePlayer record{.AbilityA = "dummy-ability", .AbilityB = "dummy-ability"};
            session->SendPlayerData(session->LocalPlayers().front(), record.ToByteArray());
        });
        // Read at every poll, so a test steers the robot by writing to `input`, and the value
        // holds until it is changed.
        session->pollInput = [this](PlayerRef) {
            return lockstep::PlayerInput{lockstep::PackInput(input), lockstep::InputFlags::Repeatable};
        };
    }

private:
    using RuntimePlayer = Simulation::RuntimePlayer;

    static server::EmbeddedServer& Server(App& app) { return app.Get<server::EmbeddedServer>(); }

    // Answers each backend call by handing it straight to the embedded server.
    static std::unique_ptr<BackendTransport> Backend(App& app) {
        return std::make_unique<InlineTransport>(
            [&own = Server(app)](const BackendCall& call) { return own.Handle(call); });
    }

    // Members are built in this order: `clients_` has to exist before `rooms` is bound to a part
    // of it, and `session` is destroyed before `events_`, which it was given.
    ServiceClients clients_;
    lockstep::EventHandlers events_;

public:
    RealtimeClient& rooms = clients_.realtime;
    std::optional<lockstep::Session> session;
    Simulation::Input input;
};

struct OnlineMatch : MatchFixture {
    /// At 200 ms round trip. Whoever is first is the master.
    void MeetInARoom(bool peerIsFirst = false) {
        game.SignIn();
        peer.emplace(game.GetApp());
        // A delay of 100 ms each way makes the round trip. It is set on the game's dialer; the
        // peer has one of its own, which stays as it is.
        static_cast<InProcessDialer&>(*AppState<ServiceClients>().dialer).SetDelay(100ms);
        ASSERT_TRUE(game.RunUntil([&] { return Realtime().InLobby() && peer->rooms.InLobby(); }));
        game.CloseMenus();
        // The second client joins only when the first is inside, which settles who becomes master.
        for (RealtimeClient* client :
             {peerIsFirst ? &peer->rooms : &Realtime(), peerIsFirst ? &Realtime() : &peer->rooms}) {
            client->JoinOrCreateRoom("arena", {.maxPlayers = 4});
            ASSERT_TRUE(game.RunUntil([&] { return client->InRoom(); }));
        }
        game.Run(0.5);
    }

    // Starts the session without waiting for its scene. The configuration is made first and then
    // quietened, since `SetRuntimeConfig` sets up the one that `MakeQuiet` edits. Without a
    // snapshot the match starts from its beginning.
    static void BeginSession(std::optional<lockstep::Snapshot> snapshot = {}) {
        Config& config = *Config::Instance();
        config.SetRuntimeConfig(GameMode::Brawl, *ParseField<const MapPreset*>("workshop"), false);
        MakeQuiet(*config.CurrentRuntimeConfig);
        SessionRunner::StartGame("me", kSlots,
                                 {*config.CurrentRuntimeConfig, SessionMode::Multiplayer, std::move(snapshot)});
    }

    void StartSession(std::optional<lockstep::Snapshot> snapshot = {}) {
        // Counting starts before the session does, so that the signal cannot be missed.
        const int& loaded = Count(Events::Instance()->OnMatchSceneLoadDone);
        BeginSession(std::move(snapshot));
        ASSERT_TRUE(game.RunUntil([&] { return loaded > 0; }));
    }

    void PlayTogether() {
        MeetInARoom();
        StartSession();
        // The order matters: the peer copies the running game's configuration, and its ready flag
        // is what lets the master begin before the waiting time is over.
        peer->JoinMatch();
        peer->rooms.SetPlayerProperties({{RoomManager::SCENEREADY_KEY, true}});
        game.AwaitRound();
    }

    static bool HasBegun() { return CurrentFrame().Global().IntroTimer.StartTimer; }

    std::optional<Peer> peer;
};

TEST_F(OnlineMatch, AKeyMovesTheRobotInTheNextFrameAt200MsRoundTrip) {
    PlayTogether();
    for (const int rate : {60, 144}) ExpectAKeyToMoveTheRobotInTheNextFrame(rate);
}

TEST_F(OnlineMatch, AnotherRobotGlidesThroughItsCorrections) {
    PlayTogether();
    const bool left = StartsOnTheLeft(1);
    float longestJump = 0;
    float longestShown = 0;
    for (int frame = 0; frame < 240; ++frame) {
        // The peer's robot turns round every 40 frames: inwards for frames 0 to 39, outwards for
        // 40 to 79, and so on. For a robot on the left inwards is right, for one on the right it
        // is left.
        const bool inwards = frame / 40 % 2 == 0;
        peer->input.Direction = inwards == left ? Simulation::Direction::Right : Simulation::Direction::Left;
        const Vec3 simulated = ToWorld(Robot(1).Position());
        const Vec3 shown = ShownPosition(1);
        game.Frame();
        longestJump = std::max(longestJump, glm::distance(simulated, ToWorld(Robot(1).Position())));
        longestShown = std::max(longestShown, glm::distance(shown, ShownPosition(1)));
    }
    // The first check proves that the prediction really was corrected by most of a cell within a
    // frame; without such a jump the second would say nothing about smoothing.
    EXPECT_GT(longestJump, 0.8f);
    EXPECT_LT(longestShown, 0.25f);

    peer->input = {};
    game.Run(1.5);
    EXPECT_LT(glm::distance(ShownPosition(1), ToWorld(Robot(1).Position())), 0.01f);
}

TEST_F(OnlineMatch, AnotherRobotComesToRestOnItsPlaceAtAFewFramesASecond) {
    PlayTogether();
    // A frame then lasts about 143 ms, so the smoothing must settle in a few large steps.
    game.GetHost().SetTargetFrameRate(7);
    peer->input.Direction = StartsOnTheLeft(1) ? Simulation::Direction::Right : Simulation::Direction::Left;
    game.Run(1);
    peer->input = {};
    game.Run(2);
    EXPECT_LT(glm::distance(ShownPosition(1), ToWorld(Robot(1).Position())), 0.01f);
}

TEST_F(OnlineMatch, ItStartsWithoutAPeerWhoseSceneNeverLoadsAndOnlyOnce) {
    MeetInARoom();
    const int& handshakes = Count(Events::Instance()->OnAllPlayerScenesLoaded);
    StartSession();
    // The master gives up waiting somewhere between 14 and 16 seconds after its scene has loaded.
    game.Run(14);
    EXPECT_FALSE(HasBegun());
    game.Run(2);
    EXPECT_TRUE(HasBegun());
    EXPECT_TRUE(RoomHas(RoomManager::GAMERUNNING_KEY));
    EXPECT_EQ(FrameSetup::LastRoom(), "arena");

    // The peer reports late, when the match is already running, and must not set off a second
    // start.
    peer->rooms.SetPlayerProperties({{RoomManager::SCENEREADY_KEY, true}});
    game.Run(1);
    EXPECT_EQ(handshakes, 1);
}

TEST_F(OnlineMatch, LoadsInTheBackgroundOneStepAFrameUntilItsSceneIsThere) {
    MeetInARoom();
    std::optional<LoadPriority> whileLoading;
    Events::Instance()->OnMatchSceneLoadDone.Subscribe(
        this, [&] { whileLoading = Scenes::Instance().BackgroundLoadingPriority(); });
    StartSession();
    EXPECT_EQ(whileLoading, LoadPriority::Low);
    EXPECT_EQ(Scenes::Instance().BackgroundLoadingPriority(), LoadPriority::Normal);

    // A start that is cut short while its scene loads leaves the loading as it was.
    SessionRunner::ShutdownAll();
    // Not `StartSession`, which would wait until the scene is there; this start has to be
    // interrupted before that.
    BeginSession();
    ASSERT_TRUE(game.RunUntil([] { return Scenes::Instance().BackgroundLoadingPriority() == LoadPriority::Low; }));
    SessionRunner::ShutdownAll();
    game.Frame();
    EXPECT_EQ(Scenes::Instance().BackgroundLoadingPriority(), LoadPriority::Normal);
}

TEST_F(OnlineMatch, ANewMasterStartsWhatTheOldOneDidNot) {
    MeetInARoom(true);
    StartSession();
    peer->rooms.SetPlayerProperties({{RoomManager::SCENEREADY_KEY, true}});
    // Two seconds are far less than the master's waiting time, so nothing but the change of master
    // can explain the start below.
    game.Run(2);
    EXPECT_FALSE(HasBegun());

    peer->rooms.LeaveRoom();
    EXPECT_TRUE(game.RunUntil(HasBegun));
}

TEST_F(OnlineMatch, AReturningPlayerGetsTheMastersFrameAndPlaysOn) {
    PlayTogether();
    // The peer becomes master when the game leaves. It answers whatever call reaches it with its
    // current frame, cut into chunks.
    peer->rooms.OnCall.Subscribe(this, [&](const RoomPlayer& sender, const std::string&, const Bytes&) {
        for (const auto& chunk : EncodeSnapshot(peer->session->TakeSnapshot())) {
            peer->rooms.Call(CallTarget::Player(sender), "ReceiveSnap", chunk.ToByteArray());
        }
    });
    SessionRunner::ShutdownAll();
    Realtime().LeaveRoom();
    game.Run(2);
    Realtime().JoinRoom(FrameSetup::LastRoom());
    ASSERT_TRUE(game.RunUntil([] { return Realtime().InRoom(); }));

    FrameSetup& setup = *FrameSetup::Instance();
    setup.GetCurrentSnapshot();
    ASSERT_TRUE(game.RunUntil([&] { return setup.LoadDone(); }));
    StartSession(setup.Loaded);
    game.Run(3);
    // A session restored from a snapshot lies past the start of the intro timer, and the robot
    // belongs to its player again.
    EXPECT_FALSE(HasBegun()) << "the round must not start over";
    EXPECT_FALSE(Robot().Fields.isAI);
    game.GetHost().Post(KeyChanged{Key::S, true});
    game.Run(0.5);
    // Reading the peer's verified frame shows that the key has travelled through the server, not
    // merely into the game's own prediction.
    const auto& there = peer->session->VerifiedFrame<Simulation::Frame>();
    EXPECT_EQ(there.GetPlayerInput(0).Direction, Simulation::Direction::Down);
}

TEST_F(OnlineMatch, SnapshotsGoToWhoeverAsksAndComeOnlyFromTheMaster) {
    MeetInARoom();
    const int& answers = Count(peer->rooms.OnCall);
    // The game is master but has no session, so it has no frame to give. The two calls after this
    // one come from a player who is not master and must leave no trace.
    peer->rooms.Call(CallTarget::Master(), "SnapshotRequested");
    peer->rooms.Call(CallTarget::Master(), "ReceiveSnap",
                     lockstep::EncodeSnapshot({99, {1, 2, 3}}).front().ToByteArray());
    peer->rooms.Call(CallTarget::Master(), "SetLoadGame", Bytes{1});
    game.Run(1);
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(FrameSetup::Instance()->LoadDone());
    EXPECT_FALSE(FrameSetup::Instance()->IsLoadGame);

    StartSession();
    peer->rooms.Call(CallTarget::Master(), "SnapshotRequested");
    EXPECT_TRUE(game.RunUntil([&] { return answers > 0; }));
}

TEST_F(OnlineMatch, ASnapshotThatDoesNotAddUpIsDropped) {
    MeetInARoom(true);
    const lockstep::Snapshot snapshot{99, Bytes(100000, 7)};
    // The snapshot is large enough to need three chunks. Without the middle one it stays
    // incomplete, and the leftovers must not spoil the full set sent afterwards.
    const auto send = [&](std::initializer_list<int> indices) {
        for (const int index : indices) {
            peer->rooms.Call(CallTarget::Others(), "ReceiveSnap", EncodeSnapshot(snapshot)[index].ToByteArray());
        }
        game.Run(1);
    };
    send({0, 2});
    EXPECT_FALSE(FrameSetup::Instance()->LoadDone());
    send({0, 1, 2});
    EXPECT_EQ(FrameSetup::Instance()->Loaded, snapshot);
}

}  // namespace
}  // namespace fizzwick
