// A shared server credits a match only as it plays the match itself: from the relay's record of an online match, or
// from the replay that the game sends of one on the device.

#include <arpa/inet.h>
#include <poll.h>

#include <atomic>
#include <list>
#include <thread>

#include "lockstep/session/session.h"
#include "online_rig/online_player.h"
#include "server/backend/backend_rig.h"
#include "server/http/socket.h"
#include "server/progression/leaderboards.h"
#include "server/progression/match_replays.h"
#include "server/progression/played_brawl.h"
#include "services/backend/http_transport.h"
#include "simulation/commands.h"
#include "simulation_rig/test_match.h"
#include "support/server_process.h"

namespace fizzwick::server {
namespace {

using namespace services;
using namespace std::chrono_literals;
using namespace testing;
using Simulation::Frame;

Json Report(const MatchResult& match) {
    return With("matchResult", WriteJson(match));
}

/// Of a match on the device, which the server named as it began.
Json Report(const MatchResult& match, const lockstep::Replay& replay, const std::string& localMatch) {
    Json parameter = Report(match);
    parameter.Set("replay", ToBase64(replay.ToBson()));
    parameter.Set("localMatch", localMatch);
    return parameter;
}

/// Why the server refuses the report; empty when it does not.
std::string RefusalOf(TestClient& game, const Json& report) {
    const auto result = game.Call(ExecuteCloudScript{"ProcessMatchResult", report});
    return result.Error ? result.Error->Message : "";
}

int Score(TestClient& game, std::string statistic) {
    return game.Call(GetLeaderboardAroundPlayer{std::move(statistic), {}, 1}).Leaderboard.at(0).StatValue;
}

/// A battle royale that no game could have played: the most players, rounds and knock-outs that the figures allow.
const MatchResult kForgedRoyale{"BattleRoyale", 0, 65, 20, 20, 81'640, 1};
const MatchResult kForgedRanked{"Ranked", 0, 4, 3, 0, 6, 1};

// The server that a game plays alone believes its game; the shared one has seen no match of this account.
TEST(VerifiedReports, AForgedReportCreditsNothingOnASharedServer) {
    const TempFolder folder;
    ServerProcess server(folder.Path());
    TestClient forger(MakeHttpTransport(ServerAddress::FromUrl(server.Url())));
    forger.SignIn("forger");

    const int points = Score(forger, "RankingPoints");
    EXPECT_EQ(forger.Refuses("ProcessMatchResult", Report(kForgedRoyale)), ErrorCode::NotAllowed);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(5100ms);
        EXPECT_EQ(forger.Refuses("ProcessMatchResult", Report(kForgedRanked)), ErrorCode::NotAllowed);
    }
    EXPECT_EQ(forger.Progress().CurrentLevel, 1);
    EXPECT_EQ(Score(forger, "Kills"), 0);
    EXPECT_EQ(Score(forger, "Wins"), 0);
    EXPECT_EQ(Score(forger, "RankingPoints"), points);
}

/// Whether the server answers a plain request for its health within a few seconds.
bool AnswersHealth(uint16_t port) {
    const Socket tcp(socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(tcp.Handle(), reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) return false;
    constexpr std::string_view kRequest = "GET /health HTTP/1.1\r\nConnection: close\r\n\r\n";
    send(tcp.Handle(), kRequest.data(), kRequest.size(), MSG_NOSIGNAL);
    pollfd waited{.fd = tcp.Handle(), .events = POLLIN};
    std::array<char, 64> answer{};
    if (poll(&waited, 1, 5000) <= 0) return false;
    const ssize_t received = recv(tcp.Handle(), answer.data(), answer.size(), 0);
    return received > 0 && std::string_view(answer.data(), static_cast<size_t>(received)).starts_with("HTTP/1.1 200");
}

// One account sends, again and again and many at once, a replay of a match that nobody starts, so that the server
// plays every tick that the rules allow. The excess is refused, and everybody else is still answered meanwhile.
TEST(VerifiedReports, AFloodOfLongReplaysFromOneAccountKeepsNobodyElseWaiting) {
    const TempFolder folder;
    ServerProcess server(folder.Path());
    const ServerAddress address = ServerAddress::FromUrl(server.Url());
    TestClient flooder(MakeHttpTransport(address));
    flooder.SignIn("flooder");
    const auto localMatch = flooder.Run<std::string>("StartLocalMatch");
    // A battle royale of bots to many wins, around one player who never moves, for as many ticks as the rules allow.
    Simulation::RuntimeConfig royale = Simulation::ArenaConfig("scrap-island", Simulation::GameMode::BattleRoyale, 5);
    royale.WinsRequired = 20;
    lockstep::EventHandlers events;
    lockstep::Session live(Simulation::CreateGameFactory(Simulation::TestAssets()),
                           {.config = {.PlayerCount = 1}, .runtimeConfig = royale.ToByteArray(), .localPlayerCount = 1},
                           events);
    live.Update(0s);
    SendRecords(live);
    live.SendCommand(Simulation::StartMatchCommand{});
    live.Update(100ms);
    lockstep::Replay endless = live.RecordedReplay();
    endless.history.inputs.lastTick = endless.history.inputs.afterTick + ReplayLimits{}.ticks;
    const ExecuteCloudScript report{"ProcessMatchResult", Report(kForgedRoyale, endless, localMatch)};

    // Many calls at once with the one session, as many games could send them.
    const BackendCall call{"ExecuteCloudScript", flooder.Call(LoginWithCustomID{.CustomId = "flooder"}).SessionTicket,
                           WriteJson(report)};
    std::atomic<bool> done = false;
    std::atomic<int> refused = 0;
    std::vector<std::jthread> senders;
    senders.reserve(80);
    for (int i = 0; i < 80; ++i) {
        senders.emplace_back([&] {
            const std::unique_ptr<BackendTransport> transport = MakeHttpTransport(address);
            const SystemClock stopwatch;
            while (!done && stopwatch.Elapsed() < 60s) {
                transport->Send(call);
                std::vector<BackendReply> replies;
                while (replies.empty()) {
                    std::this_thread::sleep_for(5ms);
                    replies = transport->Receive();
                }
                if (replies.front().status != 200) continue;
                const auto answer = ReadJson<ExecuteCloudScriptResult>(replies.front().body, JsonNames::Exact, "");
                if (answer.Error && answer.Error->Code == ErrorCode::TooManyRequests) {
                    ++refused;
                    std::this_thread::sleep_for(20ms);
                }
            }
        });
    }
    // Long enough for the flood to take every worker that it can.
    std::this_thread::sleep_for(3s);
    const SystemClock stopwatch;
    EXPECT_TRUE(AnswersHealth(server.Port()));
    TestClient other(MakeHttpTransport(address));
    EXPECT_EQ(other.Fails(LoginWithCustomID{.CustomId = "other", .CreateAccount = true}), std::nullopt);
    EXPECT_LT(stopwatch.Elapsed(), 10s) << "the server kept others waiting";
    done = true;
    senders.clear();
    EXPECT_GT(refused, 0);
}

// A game sends the replay of one match on the device after every start that it makes, each time as long after the
// start as the match was long. It is credited once.
TEST(VerifiedReports, OneReplayIsCreditedOnceWhateverStartsFollow) {
    const TempFolder folder;
    ServerProcess server(folder.Path());
    TestClient replayer(MakeHttpTransport(ServerAddress::FromUrl(server.Url())));
    replayer.SignIn("replayer");
    // Among the shortest of its kind.
    const PlayedBrawl brawl(3, 1);
    const MatchResult honest = brawl.honest.at(0);
    // Not much less than the match, which is no faster than time on the device.
    const Duration wait = std::max<Duration>(brawl.length - 8s, 0s);
    for (int start = 0; start < 2; ++start) {
        const auto localMatch = replayer.Run<std::string>("StartLocalMatch");
        std::this_thread::sleep_for(wait);
        const std::string refusal = RefusalOf(replayer, Report(honest, brawl.replay, localMatch));
        EXPECT_EQ(refusal.empty(), start == 0) << refusal;
    }
    EXPECT_EQ(replayer.Progress().TotalXP, honest.XP);
}

/// A game of a shared server, in a brawl of four through its relay with other such games and bots.
class OnlineBrawler : public Owner {
public:
    OnlineBrawler(const ServerAddress& server, std::string name) : player_(server, std::move(name)) {}

    bool InLobby() { return player_.Rooms().InLobby(); }
    bool InRoomOf(int players) {
        return player_.Rooms().InRoom() && player_.Rooms().CurrentRoom()->PlayerCount() == players;
    }
    void JoinRoom(int maxPlayers = 2, const std::string& room = "brawl") {
        player_.Rooms().JoinOrCreateRoom(room, {.maxPlayers = maxPlayers});
    }

    /// With `humans` players of its own.
    void Start(int seed, int humans = 1, Simulation::GameMode mode = Simulation::GameMode::Brawl) {
        lockstep::StartParameters parameters = Brawl(seed, humans, mode);
        parameters.mode = lockstep::SessionMode::Multiplayer;
        parameters.link = player_.Rooms().MatchLink();
        session_.emplace(Simulation::CreateGameFactory(Simulation::TestAssets()), std::move(parameters), events_);
        session_->pollInput = RandomPresses(seed * 7 + player_.Rooms().LocalPlayer().actor);
        figures_.emplace(events_, *session_);
    }

    /// Sends its record once the match runs, and the first starts it once both records are in.
    void Service(Duration elapsed) {
        player_.Service();
        if (!session_) return;
        session_->Update(elapsed);
        if (!session_->HasStarted()) return;
        if (!std::exchange(sentRecord_, true)) SendRecords(*session_);
        const Frame& frame = session_->VerifiedFrame<Frame>();
        if (Slot() == 0 && !sentStart_ && frame.GetPlayerData(0) && frame.GetPlayerData(1)) {
            session_->SendCommand(Simulation::StartMatchCommand{});
            sentStart_ = true;
        }
    }

    /// Goes on as from a game that was saved now, which the relay takes for a match of its own.
    void Resume() {
        lockstep::StartParameters parameters = Brawl(0, std::ssize(session_->LocalPlayers()));
        parameters.mode = lockstep::SessionMode::Multiplayer;
        parameters.snapshot = session_->TakeSnapshot();
        parameters.snapshot->tick = parameters.config.RollbackWindow;
        session_->Shutdown();
        session_.reset();
        parameters.link = player_.Rooms().MatchLink();
        session_.emplace(Simulation::CreateGameFactory(Simulation::TestAssets()), std::move(parameters), events_);
        sentRecord_ = sentStart_ = true;
    }

    /// Leaves the match and its room.
    void Leave() {
        session_->Shutdown();
        session_.reset();
        sentRecord_ = sentStart_ = false;
        player_.Rooms().LeaveRoom();
    }

    /// Leaves the match, and begins another from its first frame.
    void Restart(int seed, int humans) {
        session_->Shutdown();
        session_.reset();
        sentRecord_ = sentStart_ = false;
        Start(seed, humans);
    }

    bool Over() const { return session_ && session_->HasStarted() && session_->VerifiedFrame<Frame>().IsGameOver(); }
    bool Started() const { return session_ && session_->HasStarted(); }
    int Slot() const { return session_->LocalPlayers().front().Index(); }
    MatchResult Honest(const PostGameReward& rewards) const { return figures_->Honest(Slot(), rewards); }

    /// Sends the report, and keeps the answer.
    void SendReport(const MatchResult& report) {
        player_.Backend().Send(ExecuteCloudScript{"ProcessMatchResult", Report(report)},
                               {this, [this](const ExecuteCloudScriptResult& result) { answer = result; }},
                               {this, [this](const BackendError& error) { failure = error.Report(); }});
    }

    std::optional<ExecuteCloudScriptResult> answer;
    std::string failure;

private:
    OnlinePlayer player_;
    lockstep::EventHandlers events_;
    std::optional<lockstep::Session> session_;
    std::optional<FiguresShown> figures_;
    bool sentRecord_ = false;
    bool sentStart_ = false;
};

/// Games against a real server, served together in real time.
class ThroughTheRelay : public Test {
protected:
    ThroughTheRelay() : server(folder.Path()) {}

    OnlineBrawler& Game(const std::string& name) {
        return games.emplace_back(ServerAddress::FromUrl(server.Url()), name);
    }

    /// Serves every game until each passes the test, for at most `longest`.
    bool UntilEach(const std::function<bool(OnlineBrawler&)>& test, Duration longest) {
        const auto done = [&] { return std::ranges::all_of(games, test); };
        const Duration deadline = clock.Elapsed() + longest;
        while (!done() && clock.Elapsed() < deadline) {
            std::this_thread::sleep_for(2ms);
            const Duration now = clock.Elapsed();
            for (OnlineBrawler& game : games) game.Service(now - last);
            last = now;
        }
        return done();
    }

    /// Every game in one room of `places`, each holding `humans` slots of a match that is played to its end.
    void PlayAMatch(int seed, int places, int humans = 1, Simulation::GameMode mode = Simulation::GameMode::Brawl) {
        ASSERT_TRUE(UntilEach(&OnlineBrawler::InLobby, 20s));
        for (OnlineBrawler& game : games) game.JoinRoom(places);
        const int players = static_cast<int>(games.size());
        ASSERT_TRUE(UntilEach([&](OnlineBrawler& game) { return game.InRoomOf(players); }, 20s));
        for (OnlineBrawler& game : games) game.Start(seed, humans, mode);
        ASSERT_TRUE(UntilEach(&OnlineBrawler::Over, 5min)) << server.Process().Output();
    }

    /// Each game reports the brawl as it saw it, and is credited with its place.
    void ExpectEachCreditedWithItsPlace() {
        const PostGameReward rewards = Content::Load(AssetPath()).matchRewards.Brawl;
        for (OnlineBrawler& game : games) game.SendReport(game.Honest(rewards));
        ASSERT_NO_FATAL_FAILURE(AwaitTheAnswers());
        for (const OnlineBrawler& game : games) {
            ASSERT_FALSE(game.answer->Error) << game.answer->Error->Message;
            EXPECT_EQ(FromJson<ProcessedMatchResult>(game.answer->FunctionResult).PositionBonus,
                      RewardForPlace(rewards.RankXP, game.Honest(rewards).Rank));
        }
    }

    /// Each game's report answered, without an error of the transport.
    void AwaitTheAnswers() {
        ASSERT_TRUE(UntilEach([](const OnlineBrawler& game) { return game.answer || !game.failure.empty(); }, 30s));
        for (const OnlineBrawler& game : games) ASSERT_TRUE(game.answer) << game.failure;
    }

    const TempFolder folder;
    ServerProcess server;
    std::list<OnlineBrawler> games;
    SystemClock clock;
    Duration last = clock.Elapsed();
};

// Two games play a brawl through a real server's relay. One reports what it saw, the other a battle royale that never
// was; each is credited with what it did.
TEST_F(ThroughTheRelay, AnOnlineMatchIsCreditedAsItWasPlayed) {
    Game("ann");
    Game("bob");
    ASSERT_NO_FATAL_FAILURE(PlayAMatch(31, 2));

    const PostGameReward rewards = Content::Load(AssetPath()).matchRewards.Brawl;
    games.front().SendReport(games.front().Honest(rewards));
    games.back().SendReport(kForgedRoyale);
    ASSERT_NO_FATAL_FAILURE(AwaitTheAnswers());
    for (const OnlineBrawler& game : games) {
        ASSERT_FALSE(game.answer->Error) << game.answer->Error->Message;
        const MatchResult honest = game.Honest(rewards);
        EXPECT_GE(honest.Rank, 1) << "every robot but the winner is knocked out";
        EXPECT_EQ(FromJson<ProcessedMatchResult>(game.answer->FunctionResult).KillBonus,
                  honest.KillCount * rewards.KillXP);
        EXPECT_EQ(FromJson<ProcessedMatchResult>(game.answer->FunctionResult).PositionBonus,
                  RewardForPlace(rewards.RankXP, honest.Rank));
    }
}

// Two players whom matchmaking put in one room play a ranked match. Each earns the brawl's rewards and the ranking
// points of its place, which never take a new player below none.
TEST_F(ThroughTheRelay, ARankedMatchBetweenTwoPlayersInAMatchmadeRoomEarnsItsRankingPoints) {
    Game("ann");
    Game("bob");
    ASSERT_NO_FATAL_FAILURE(PlayAMatch(37, 2, 1, Simulation::GameMode::Ranked));

    const Content content = Content::Load(AssetPath());
    for (OnlineBrawler& game : games) game.SendReport(kForgedRanked);
    ASSERT_NO_FATAL_FAILURE(AwaitTheAnswers());
    for (const OnlineBrawler& game : games) {
        ASSERT_FALSE(game.answer->Error) << game.answer->Error->Message;
        const int place = game.Honest(content.matchRewards.Brawl).Rank;
        const auto credited = FromJson<ProcessedMatchResult>(game.answer->FunctionResult);
        EXPECT_EQ(credited.PositionBonus, RewardForPlace(content.matchRewards.Brawl.RankXP, place));
        EXPECT_EQ(credited.RankingPoints, std::max(RewardForPlace(content.ranking.BrawlRP, place), 0));
    }
}

// One game alone makes a room and holds every slot of a ranked match in it. The server plays the match again, and
// credits it as the custom match that it is: with nothing.
TEST_F(ThroughTheRelay, ARankedMatchThatOneGamePlaysAloneEarnsNothing) {
    OnlineBrawler& game = Game("solo");
    ASSERT_NO_FATAL_FAILURE(PlayAMatch(29, 4, 4, Simulation::GameMode::Ranked));

    game.SendReport(kForgedRanked);
    ASSERT_NO_FATAL_FAILURE(AwaitTheAnswers());
    ASSERT_FALSE(game.answer->Error) << game.answer->Error->Message;
    EXPECT_EQ(WriteJson(FromJson<ProcessedMatchResult>(game.answer->FunctionResult)),
              WriteJson(ProcessedMatchResult{}));
}

// A game plays a match through the relay to its end, and goes on in the same room from a game saved there. The relay
// sees nothing of that match's start, so its report is refused, and the match before does not answer for it.
TEST_F(ThroughTheRelay, AMatchThatWentOnFromASavedGameIsNotCredited) {
    OnlineBrawler& game = Game("saver");
    ASSERT_NO_FATAL_FAILURE(PlayAMatch(31, 4, 2));
    game.Resume();
    ASSERT_TRUE(UntilEach(&OnlineBrawler::Started, 20s)) << server.Process().Output();

    const PostGameReward rewards = Content::Load(AssetPath()).matchRewards.Brawl;
    game.SendReport(game.Honest(rewards));
    ASSERT_NO_FATAL_FAILURE(AwaitTheAnswers());
    ASSERT_TRUE(game.answer->Error) << "credited as the match before";
    EXPECT_THAT(game.answer->Error->Message, HasSubstr("saved game"));
}

// While two players finish their match, a third alone in a room of her own begins a match again and again. The honest
// match is still on record for both reports.
TEST_F(ThroughTheRelay, MatchesBegunAgainAndAgainInOneRoomLeaveOtherRoomsMatchesOnRecord) {
    Game("ann");
    Game("bob");
    ASSERT_NO_FATAL_FAILURE(PlayAMatch(31, 2));

    OnlineBrawler& eve = Game("eve");
    const auto honest = [&](const OnlineBrawler& game) { return &game != &eve; };
    ASSERT_TRUE(UntilEach([&](OnlineBrawler& game) { return honest(game) || game.InLobby(); }, 20s));
    eve.JoinRoom(4, "eve's own");
    ASSERT_TRUE(UntilEach([&](OnlineBrawler& game) { return honest(game) || game.InRoomOf(1); }, 20s));
    eve.Start(0, 4);
    // More than the server keeps of all rooms together, as fast as the relay lets one player send.
    for (int restart = 1; restart <= 600; ++restart) {
        const Duration next = clock.Elapsed() + 30ms;
        ASSERT_TRUE(UntilEach([&](const OnlineBrawler& game) { return honest(game) || game.Started(); }, 20s));
        UntilEach([&](const OnlineBrawler&) { return clock.Elapsed() >= next; }, 30ms);
        eve.Restart(restart, 4);
    }
    games.pop_back();

    ExpectEachCreditedWithItsPlace();
}

// While two players finish their match, a third opens a room of her own for each match that she begins, and leaves it
// as soon as the match runs: one match in each room, as honest rooms hold. The honest match is still on record for
// both reports.
TEST_F(ThroughTheRelay, MatchesBegunEachInANewRoomLeaveOtherPlayersMatchesOnRecord) {
    Game("ann");
    Game("bob");
    ASSERT_NO_FATAL_FAILURE(PlayAMatch(31, 2));

    OnlineBrawler& eve = Game("eve");
    const auto honest = [&](const OnlineBrawler& game) { return &game != &eve; };
    // More than the server keeps of all rooms together, as fast as the server lets one player ask for rooms.
    for (int room = 1; room <= 540; ++room) {
        const Duration next = clock.Elapsed() + 60ms;
        UntilEach([&](const OnlineBrawler&) { return clock.Elapsed() >= next; }, 60ms);
        ASSERT_TRUE(UntilEach([&](OnlineBrawler& game) { return honest(game) || game.InLobby(); }, 20s)) << room;
        eve.JoinRoom(4, fmt::format("eve's {}", room));
        ASSERT_TRUE(UntilEach([&](OnlineBrawler& game) { return honest(game) || game.InRoomOf(1); }, 20s)) << room;
        eve.Start(room, 4);
        ASSERT_TRUE(UntilEach([&](const OnlineBrawler& game) { return honest(game) || game.Started(); }, 20s)) << room;
        eve.Leave();
    }
    games.pop_back();

    ExpectEachCreditedWithItsPlace();
}

class SharedServer : public BackendTest {
protected:
    SharedServer() { Restart(true); }

    const PostGameReward& Rewards() { return GetContent().matchRewards.Brawl; }

    void Relay(uint64_t room, const lockstep::Replay& replay, const std::vector<const TestClient*>& seated,
               std::optional<int> lastTick = {}, bool matchmade = true) {
        std::vector<std::string> seats;
        seats.reserve(seated.size());
        for (const TestClient* game : seated) seats.push_back(game->id);
        RelayAsItWasPlayed(backend->GetWorld().matchRecords, room, replay, seats, lastTick, "brawl", matchmade);
    }

    std::string Credited(TestClient& game, const Json& report) {
        clock.Advance(1min);
        return WriteJson(game.Run<ProcessedMatchResult>("ProcessMatchResult", report));
    }

    /// What the rules give for these figures.
    std::string Reckoned(const MatchResult& figures) {
        return WriteJson(ProcessedMatchResult{.SPBonus = RewardForPlace(Rewards().RankSP, figures.Rank),
                                              .PositionBonus = RewardForPlace(Rewards().RankXP, figures.Rank),
                                              .KillBonus = figures.KillCount * Rewards().KillXP});
    }
};

TEST_F(SharedServer, CreditsAnOnlineMatchAsItPlaysItOnceForEachPlayerInIt) {
    const PlayedBrawl brawl(11);
    TestClient ann = NewPlayer("ann");
    TestClient bob = NewPlayer("bob");
    TestClient stranger = NewPlayer("stranger");

    Relay(1, brawl.replay, {&ann, &bob}, brawl.replay.history.inputs.lastTick / 2);
    EXPECT_EQ(ann.Refuses("ProcessMatchResult", Report(brawl.honest.at(0))), ErrorCode::NotAllowed)
        << "the match has not ended";
    Relay(2, brawl.replay, {&ann, &bob});

    for (const auto& [game, player] : {std::pair{&ann, 0}, std::pair{&bob, 1}}) {
        const MatchResult honest = brawl.honest.at(player);
        EXPECT_EQ(Credited(*game, Report(honest)), Reckoned(honest)) << "player " << player;
        EXPECT_EQ(Score(*game, "Kills"), honest.KillCount);
        EXPECT_EQ(Score(*game, "Wins"), honest.Rank == 1);
    }
    const int xp = ann.Progress().TotalXP;
    EXPECT_EQ(Credited(ann, Report(kForgedRoyale)), Reckoned(brawl.honest.at(0)))
        << "a second report is a retry, whatever it claims";
    EXPECT_EQ(ann.Progress().TotalXP, xp);
    EXPECT_EQ(stranger.Refuses("ProcessMatchResult", Report(brawl.honest.at(0))), ErrorCode::NotAllowed);
}

TEST_F(SharedServer, CreditsALocalMatchFromItsReplayWhenItFitsTheTimeSinceItBegan) {
    const PlayedBrawl brawl(23, 1);
    TestClient ann = NewPlayer("ann");
    const MatchResult honest = brawl.honest.at(0);
    EXPECT_EQ(ann.Refuses("ProcessMatchResult", Report(honest, brawl.replay, "")), ErrorCode::NotAllowed)
        << "the server did not see it begin";

    ASSERT_GT(brawl.length, 30s);
    const auto early = ann.Run<std::string>("StartLocalMatch");
    clock.Advance(5s);
    EXPECT_EQ(ann.Refuses("ProcessMatchResult", Report(honest, brawl.replay, early)), ErrorCode::NotAllowed)
        << "it is longer than the time since";

    const auto started = ann.Run<std::string>("StartLocalMatch");
    clock.Advance(std::chrono::duration_cast<std::chrono::seconds>(brawl.length));
    EXPECT_EQ(ann.Refuses("ProcessMatchResult", Report(honest, brawl.replay, early)), ErrorCode::NotAllowed)
        << "another match began since";
    MatchResult forged = honest;
    forged.KillCount = 40;
    EXPECT_EQ(WriteJson(ann.Run<ProcessedMatchResult>("ProcessMatchResult", Report(forged, brawl.replay, started))),
              Reckoned(honest));
    const int xp = ann.Progress().TotalXP;
    EXPECT_EQ(Credited(ann, Report(forged, brawl.replay, started)), Reckoned(honest));
    EXPECT_EQ(ann.Progress().TotalXP, xp) << "once";

    // The same replay after every new start, even with what follows its end changed, is still the one match.
    lockstep::Replay longer = brawl.replay;
    longer.history.inputs.lastTick += 600;
    // Nor does a setting that the play on one device does not use, nor a press sent again that changes nothing.
    lockstep::Replay checkedAnew = brawl.replay;
    checkedAnew.config.ChecksumInterval += 1;
    checkedAnew.config.ChecksumCrossPlatformDeterminism = !checkedAnew.config.ChecksumCrossPlatformDeterminism;
    lockstep::Replay pressedAgain = brawl.replay;
    std::vector<lockstep::InputChange>& changes = pressedAgain.history.inputs.changes;
    ASSERT_GE(changes.size(), 2);
    const lockstep::InputChange first = changes.front();
    const auto next = std::ranges::find_if(
        changes, [&](const auto& change) { return change.player == first.player && change.tick > first.tick + 1; });
    ASSERT_NE(next, changes.end());
    lockstep::InputChange repeated = first;
    repeated.tick = first.tick + 1;
    changes.insert(std::ranges::upper_bound(changes, repeated.tick, {}, &lockstep::InputChange::tick), repeated);
    for (const lockstep::Replay& again : {brawl.replay, longer, checkedAnew, pressedAgain}) {
        const auto next = ann.Run<std::string>("StartLocalMatch");
        clock.Advance(brawl.length + 20s);
        EXPECT_THAT(RefusalOf(ann, Report(honest, again, next)), HasSubstr("counted already"));
    }
    EXPECT_EQ(ann.Progress().TotalXP, xp);
}

TEST_F(SharedServer, RefusesAMalformedReplayWithItsReason) {
    const PlayedBrawl brawl(5, 1);
    TestClient ann = NewPlayer("ann");
    const auto started = ann.Run<std::string>("StartLocalMatch");
    clock.Advance(brawl.length + 1min);

    Bytes damaged = brawl.replay.ToBson();
    damaged[damaged.size() / 2] ^= 0x5a;
    lockstep::Replay unplayable = brawl.replay;
    unplayable.runtimeConfig = {1, 2, 3};
    const MatchResult honest = brawl.honest.at(0);
    Json notText = Report(honest, brawl.replay, started);
    notText.Set("replay", 17);
    Json damagedReport = Report(honest, brawl.replay, started);
    damagedReport.Set("replay", ToBase64(damaged));
    for (const Json& report : {Report(honest, unplayable, started), notText, damagedReport}) {
        EXPECT_EQ(ann.Fails(ExecuteCloudScript{"ProcessMatchResult", report}), ErrorCode::InvalidParams)
            << report.Dump();
        EXPECT_THAT(ann.lastError.message, HasSubstr("replay")) << report.Dump();
    }
    EXPECT_EQ(ann.Progress().TotalXP, 0);
}

// Ranking points come only from a ranked match among different players in a room that matchmaking may enter. One game
// that holds several slots, one player alone with bots, or a custom or private room earns what a custom match does.
TEST_F(SharedServer, CreditsARankedMatchOnlyAmongDifferentPlayersInAMatchmadeRoom) {
    const PlayedBrawl ranked(11, 2, Simulation::GameMode::Ranked);
    struct Case {
        std::string_view what;
        bool matchmade;
        bool twoAccounts;
        bool bobPlays;
        bool counts;
    };
    int room = 0;
    for (const Case& each : {Case{"two players in a matchmade room", true, true, true, true},
                             Case{"one game in two slots", true, false, true, false},
                             Case{"one player with bots", true, true, false, false},
                             Case{"a custom or private room", false, true, true, false}}) {
        ++room;
        TestClient ann = NewPlayer(fmt::format("ann{}", room));
        TestClient bob = NewPlayer(fmt::format("bob{}", room));
        // Enough that a loss takes some away too.
        Edit(ann, [](Player& player) { AddToStatistic(player, Statistic::RankingPoints, 50); });
        std::vector<const TestClient*> seated{&ann};
        if (each.bobPlays) seated.push_back(each.twoAccounts ? &bob : &ann);
        Relay(room, ranked.replay, seated, {}, each.matchmade);
        const auto credited =
            FromJson<ProcessedMatchResult>(ann.Run("ProcessMatchResult", Report(ranked.honest.at(0))));
        if (each.counts) {
            EXPECT_GT(credited.PositionBonus, 0) << each.what;
            EXPECT_NE(credited.RankingPoints, 0) << each.what;
        } else {
            EXPECT_EQ(WriteJson(credited), WriteJson(ProcessedMatchResult{})) << each.what;
            EXPECT_EQ(ann.Progress().TotalXP, 0) << each.what;
        }
    }
}

// A saved game that goes on in a room is a match of its own, which the server cannot play again: the match before it
// answers for it no more.
TEST_F(SharedServer, RefusesAMatchThatWentOnFromASavedGame) {
    const PlayedBrawl brawl(11);
    TestClient ann = NewPlayer("ann");
    TestClient bob = NewPlayer("bob");
    Relay(1, brawl.replay, {&ann, &bob});
    const auto log = backend->GetWorld().matchRecords.ForRoom(1, "brawl", true);
    log->Resumed(2, brawl.replay.config);
    log->Seated(2, 0, ann.id, false);
    EXPECT_THAT(RefusalOf(ann, Report(brawl.honest.at(0))), HasSubstr("saved game"));
    log->Ended(2);
    EXPECT_EQ(ann.Refuses("ProcessMatchResult", Report(brawl.honest.at(0))), ErrorCode::NotAllowed) << "ended too";
    EXPECT_EQ(Credited(bob, Report(brawl.honest.at(1))), Reckoned(brawl.honest.at(1))) << "bob was not in it";
}

TEST(RelayedMatch, ARecordThatCannotBePlayedIsRefusedBeforeItIsPlayed) {
    const PlayedBrawl brawl(3, 1);
    const RelayedMatch record{
        brawl.replay.config, brawl.replay.runtimeConfig, {"ann", "", "", ""}, brawl.replay.history};
    EXPECT_EQ(DecodeRelayedMatch(EncodeRelayedMatch(record)).ToReplay(), brawl.replay);

    RelayedMatch fewerSeats = record;
    fewerSeats.seats.pop_back();
    const Bytes encoded = EncodeRelayedMatch(record);
    for (const Bytes& bytes : {EncodeRelayedMatch(fewerSeats), Bytes(encoded.begin(), encoded.begin() + 40), Bytes()}) {
        EXPECT_THROW(DecodeRelayedMatch(bytes), FormatError);
    }
}

TEST(MatchRecords, KeepAnEndedMatchForItsReportsAndDropWhatNeverEndsOrOverflows) {
    ManualClock clock;
    MatchRecords records(clock, {.matches = 3, .longest = 2h, .keptAfterEnd = 15min, .changes = 100});
    const auto log = records.ForRoom(1);
    const lockstep::SessionConfig config{.PlayerCount = 2};
    const auto begin = [&](int match, const std::string& user) {
        log->Began(match, config, {}, config.RollbackWindow);
        log->Seated(match, 1, user, false);
        log->Seated(match, 0, user + " watching", true);
    };
    const auto matchOf = [&](const std::string& user) {
        const auto found = records.LastOf(user);
        return found ? std::optional(std::pair(found->match.substr(found->match.rfind('-') + 1), found->player))
                     : std::nullopt;
    };

    begin(1, "ann");
    begin(2, "bob");
    log->Ended(2);
    EXPECT_EQ(matchOf("ann"), std::pair(std::string("1"), 1));
    EXPECT_EQ(matchOf("ann watching"), std::nullopt) << "a spectator reports no match";
    EXPECT_TRUE(records.LastOf("bob")->ended);

    clock.Advance(20min);
    begin(3, "cid");
    EXPECT_EQ(matchOf("bob"), std::nullopt) << "an ended match waits a quarter of an hour";
    EXPECT_TRUE(matchOf("ann"));
    clock.Advance(2h);
    begin(4, "dee");
    EXPECT_EQ(matchOf("ann"), std::nullopt) << "a match that never ends goes after two hours";
    begin(5, "eve");
    begin(6, "fay");
    EXPECT_EQ(matchOf("cid"), std::nullopt) << "the oldest makes room";
    EXPECT_TRUE(matchOf("fay"));

    for (int tick = 0; tick < 101; ++tick)
        log->Confirmed(6, lockstep::TickInputs(2, lockstep::PlayerInput{static_cast<lockstep::PackedInput>(tick)}));
    EXPECT_EQ(matchOf("fay"), std::nullopt) << "too long a match is not kept";
}

/// Begins a match of one player in the room, and ends it if asked.
void Play(lockstep::RelayLog& room, int match, const std::string& player, bool ends) {
    room.Began(match, {.PlayerCount = 1}, {}, 0);
    room.Seated(match, 0, player, false);
    if (ends) room.Ended(match);
}

// A full store gives up the oldest match of the account that made the rooms of most, never that of one with fewer:
// here friends behind one router, each in a room of her own.
TEST(MatchRecords, OneRoomThatBeginsMatchAfterMatchPushesOutOnlyItsOwn) {
    const ManualClock clock;
    MatchRecords records(clock, {.matches = 6, .perRoom = 4});
    const auto ann = records.ForRoom(1, "", false, "ann", "10.0.0.1");
    const auto bob = records.ForRoom(2, "", false, "bob", "10.0.0.1");
    const auto eve = records.ForRoom(3, "", false, "eve", "10.0.0.1");
    const auto zoe = records.ForRoom(4, "", false, "zoe", "10.0.0.1");
    Play(*ann, 1, "ann", true);
    Play(*bob, 1, "bob", false);
    for (int match = 1; match <= 10; ++match) Play(*eve, match, "eve" + std::to_string(match), true);
    EXPECT_TRUE(records.LastOf("ann"));
    EXPECT_TRUE(records.LastOf("bob"));
    EXPECT_FALSE(records.LastOf("eve6")) << "the room keeps its last four";
    EXPECT_TRUE(records.LastOf("eve7"));

    // Now six are kept, and the next to begin anywhere takes the place of the fullest room's oldest.
    Play(*zoe, 1, "zoe", false);
    EXPECT_FALSE(records.LastOf("eve7"));
    EXPECT_TRUE(records.LastOf("eve8"));
    for (const char* player : {"ann", "bob", "zoe"}) EXPECT_TRUE(records.LastOf(player)) << player;
}

// One who opens a new room for each match holds one match in each, as honest rooms do; counted by who made the rooms,
// she still pushes out only her own.
TEST(MatchRecords, OnePlayerWhoOpensARoomForEachMatchPushesOutOnlyHerOwn) {
    struct Case {
        std::string_view what;
        /// The account and the address that make her room of that serial.
        std::function<std::pair<std::string, std::string>(int)> maker;
    };
    for (const Case& each : {
             Case{"one account behind the honest players' router", [](int) { return std::pair("eve", "10.0.0.1"); }},
             Case{"one account from a new address each time",
                  [](int room) { return std::pair("eve", fmt::format("10.1.0.{}", room)); }},
             Case{"a new account each time from one address",
                  [](int room) { return std::pair(fmt::format("eve{}", room), "10.2.0.1"); }},
         }) {
        const ManualClock clock;
        MatchRecords records(clock, {.matches = 6, .perRoom = 4});
        Play(*records.ForRoom(1, "", false, "ann", "10.0.0.1"), 1, "ann", true);
        Play(*records.ForRoom(2, "", false, "bob", "10.0.0.1"), 1, "bob", false);
        for (int room = 3; room <= 20; ++room) {
            const auto [account, address] = each.maker(room);
            Play(*records.ForRoom(room, "", false, account, address), 1, fmt::format("eve{}", room), true);
        }
        EXPECT_TRUE(records.LastOf("ann")) << each.what << ": an ended match awaiting its reports";
        EXPECT_TRUE(records.LastOf("bob")) << each.what << ": a running match";
        EXPECT_FALSE(records.LastOf("eve16")) << each.what;
        EXPECT_TRUE(records.LastOf("eve17")) << each.what;
    }
}

}  // namespace
}  // namespace fizzwick::server
