/*
 * These tests run the `fizzwick-server` program as a child process on a temporary data folder and
 * judge it from outside, by its exit status, its output, its answers to clients and what it leaves
 * on disk. Clients connect over HTTP to the address the process reports. Several tests run a
 * second process or open the database directly on the same folder, which works only after the
 * previous holder has gone, so the order of stopping and reopening matters throughout. The last
 * group kills the server in mid-write and compares what it stored with what it had acknowledged.
 */
#include <csignal>
#include <random>

#include "server/backend/backend_rig.h"
#include "server/http/socket.h"
#include "server/store/store.h"
#include "services/backend/http_transport.h"
#include "services/protocol/realtime/enet_transport.h"
#include "support/server_process.h"

namespace fizzwick::server {
namespace {

using namespace services;
using namespace testing;

// Each call makes a client with a transport of its own, so one test can have several players
// signed in to the same server.
TestClient Reach(const ServerProcess& server) {
    return TestClient(MakeHttpTransport(ServerAddress::FromUrl(server.Url())));
}

/// What the program says as it gives up.
std::string FailureToStart(const std::string& listen, const std::filesystem::path& dataFolder) {
    ChildProcess server("fizzwick-server", {"--listen", listen, "--data-dir", dataFolder});
    // The wait comes first, so that the output is read from a program that has ended. Exit status
    // 1 tells a refusal to start from a crash or a clean stop.
    EXPECT_EQ(server.Wait(), 1);
    return server.Output();
}

TEST(ServerProgram, StopsCleanlyAndKeepsItsAccounts) {
    const TempFolder folder;
    {
        ServerProcess server(folder.Path());
        TestClient game = Reach(server);
        game.SignIn("pc");
        game.Call(AddUsernamePassword{"Ada", "ada@example.org", "correct horse"});
        // The process has to be gone before the next command works on the same folder.
        server.Process().SendSignal(SIGTERM);
        EXPECT_EQ(server.Process().Wait(), 0) << server.Process().Output();
    }
    // This run changes the stored account while no server is running. It finds the player by the
    // username added above.
    EXPECT_EQ(ChildProcess("fizzwick-server", {"--data-dir", folder.Path(), "--make-developer", "Ada"}).Wait(), 0);
    const ServerProcess server(folder.Path());
    TestClient game = Reach(server);
    game.Call(LoginWithEmailAddress{"ada@example.org", "correct horse"});
    // The login shows that the account outlived the stop, and the key shows that the change made
    // between the two runs reached the same account.
    EXPECT_THAT(game.Call(GetUserReadOnlyData{}).Data, Contains(Key("dev")));
}

/// Stops it as an operator would.
void Stop(ServerProcess& server) {
    server.Process().SendSignal(SIGTERM);
    EXPECT_EQ(server.Process().Wait(), 0) << server.Process().Output();
}

// Names are compared by a folded key stored beside them. The test first lets the server make the
// keys, then spoils them in the database and expects a start to restore them without taking a name
// from its first owner.
TEST(ServerProgram, NamesThatLookAlikeAreOneAndKeysOfAnEarlierFoldingAreMadeAfreshAtTheStart) {
    const TempFolder folder;
    const std::string real[] = {"Ian Smith", "Bill Gold", "Nick WOOD", "Ada Lovelace"};
    std::vector<std::string> ids;
    {
        ServerProcess server(folder.Path());
        for (const std::string& name : real) {
            TestClient player = Reach(server);
            player.SignIn(name);
            player.Call(UpdateUserTitleDisplayName{name});
            // The ids stand in the same order as the names in `real`, and the lookups after the
            // restart rely on that.
            ids.push_back(player.id);
        }
        TestClient newcomer = Reach(server);
        newcomer.SignIn("newcomer");
        // The first name starts with a small L, the third has two capital I's for its l's and the
        // fourth has zeros for its O's. The last begins with a small capital A from outside ASCII.
        // The others differ only in case.
        for (const char* name :
             {"lan Smith", "IAN SMITH", "BiII Gold", "Nick W00D", "Nick wood", "\u1D00da Lovelace"}) {
            EXPECT_EQ(newcomer.Fails(UpdateUserTitleDisplayName{name}), ErrorCode::NameNotAvailable) << name;
        }
        // A longer name that merely begins like a taken one is free. The newcomer needs a name
        // here so that the database edit below can find its row by it.
        newcomer.Call(UpdateUserTitleDisplayName{"Ian Smithers"});
        Stop(server);
    }

    // As an earlier way of folding left them: one name that now folds as an older one does, and stale keys.
    {
        Store store(folder.Path() / "server.sqlite");
        store.Transact([&] {
            // No real name folds to such a key, so a lookup can succeed only if the start has made
            // the keys again. The id keeps them distinct.
            store.Run("UPDATE players SET display_key = 'old ' || id");
            // The newcomer now has a name that looks like that of the first player, which a
            // request could not have brought about.
            store.Run("UPDATE players SET display_name = 'lan Smith' WHERE display_name = 'Ian Smithers'");
        });
    }
    // The first start meets the stale keys, and the second meets what the first one made of them
    // with the clash still there.
    for (int start = 0; start < 2; ++start) {
        ServerProcess server(folder.Path());
        TestClient newcomer = Reach(server);
        newcomer.SignIn("newcomer");
        EXPECT_EQ(newcomer.Call(GetPlayerProfile{}).DisplayName, "lan Smith");
        for (size_t i = 0; i < ids.size(); ++i) {
            // For "Ian Smith" this must find the first player and not the newcomer, whose clashing
            // name is still shown as it was.
            EXPECT_EQ(newcomer.Call(GetAccountInfo{.TitleDisplayName = real[i]}).AccountInfo->PlayFabId, ids[i]);
        }
        EXPECT_EQ(newcomer.Fails(UpdateUserTitleDisplayName{"BiII Gold"}), ErrorCode::NameNotAvailable);
        // The newcomer can still leave the clash for a free name. This waits for the last pass
        // because both passes expect the old name above.
        if (start == 1) newcomer.Call(UpdateUserTitleDisplayName{"Lana Smith"});
        Stop(server);
    }
}

TEST(ServerProgram, SaysWhyItCannotStartAndTouchesNothing) {
    const TempFolder folder;
    // Port 0 lets the system choose a free port. Both sockets stay open during the loop, so the
    // first pass finds its number taken for TCP and the second finds it taken for UDP.
    TcpPort tcp("127.0.0.1", 0);
    tcp.Listen();
    const EnetListener udp("127.0.0.1", 0);
    for (const uint16_t port : {tcp.Number(), udp.Port()}) {
        EXPECT_THAT(FailureToStart(fmt::format("127.0.0.1:{}", port), folder / "data"),
                    AllOf(HasSubstr("already in use"), HasSubstr(std::to_string(port))));
    }
    EXPECT_THAT(FailureToStart("0.0.0.0:0", folder / "data"), HasSubstr("--allow-plain-http"));
    // Even the data folder itself must not have been made, so these refusals have to come before
    // anything is written.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    ReplaceFile(folder / "file", "not a folder");
    // The path leads through an ordinary file, so no folder can be made there.
    EXPECT_THAT(FailureToStart("127.0.0.1:0", folder / "file/data"), HasSubstr("cannot make the folder"));

    const std::filesystem::path database = folder / "newer/server.sqlite";
    {
        Store store(database);
        // The number stands in for a schema later than the program knows. The block then closes
        // the store, so that the bytes read next are the finished file.
        store.Transact([&] { store.Run("PRAGMA user_version = 999"); });
    }
    const Bytes before = ReadFile(database);
    EXPECT_THAT(FailureToStart("127.0.0.1:0", database.parent_path()), HasSubstr("newer version"));
    EXPECT_TRUE(ReadFile(database) == before);
    // Only the database may be there: the refused start has left no log or copy beside it.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(database.parent_path())), 1);
}

TEST(ServerProgram, AnEmailLoginTakesAsLongWhetherTheAccountExistsOrNot) {
    const TempFolder folder;
    const ServerProcess server(folder.Path());
    TestClient game = Reach(server);
    game.SignIn("pc");
    game.Call(AddUsernamePassword{"Ada", "ada@example.org", "correct horse"});
    // Other work on the machine can only make a login slower, so the least of three is nearest to
    // its real cost. If Ada's quickest takes 90 ms, the unknown address must take more than 30 ms.
    // `Fails` also accepts a call that succeeds, as Ada's does.
    const auto quickest = [&](const std::string& email) {
        Duration least = Duration::max();
        for (int i = 0; i < 3; ++i) {
            const SystemClock stopwatch;
            game.Fails(LoginWithEmailAddress{email, "correct horse"});
            least = std::min(least, stopwatch.Elapsed());
        }
        return least;
    };
    // The hash is nearly all of it: without one, nobody's login is over many times sooner.
    EXPECT_GT(quickest("nobody@example.org"), quickest("ada@example.org") / 3);
}

// How long the two answers take is measured by the benchmark RecoveryAnswer.
TEST(ServerProgram, RecoveryAnswersAsForNoAccountAndMailsEachAccountAfterwards) {
    const TempFolder folder;
    const ServerProcess server(folder.Path());
    TestClient game = Reach(server);
    constexpr int kTries = 12;
    for (int i = 0; i < kTries; ++i) {
        TestClient player = Reach(server);
        player.SignIn(std::to_string(i));
        player.Call(AddUsernamePassword{fmt::format("Player{}", i), fmt::format("player{}@example.org", i), "secret"});
    }
    // Each account gets a mail once a minute, so each try is for another.
    for (const std::string_view who : {"nobody", "player"}) {
        // The 24 requests must all be answered without an error, the twelve for unknown addresses
        // as well as the twelve for players.
        for (int i = 0; i < kTries; ++i) game.Call(SendAccountRecoveryEmail{fmt::format("{}{}@example.org", who, i)});
    }
    const SystemClock stopwatch;  // The mails go out after the answers.
    // The wait ends as soon as twelve mails are there, and the ten seconds keep a missing mail
    // from hanging the test.
    while (ListFiles(folder / "outbox", ".eml").size() < kTries && stopwatch.Elapsed() < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(ListFiles(folder / "outbox", ".eml").size(), kTries);
}

TEST(ServerProgram, OneAddressCannotAskWithoutEndWhoseEmailAddressIsTaken) {
    const TempFolder folder;
    const ServerProcess server(folder.Path());
    TestClient owner = Reach(server);
    owner.SignIn("owner");
    owner.Call(AddUsernamePassword{"Ada", "ada@example.org", "correct horse"});
    TestClient prober = Reach(server);
    prober.SignIn("prober");
    int answered = 0;
    // The loop ends at the first answer other than `AlreadyTaken`, and the cap of 200 ends it if
    // no limit ever applies.
    while (answered < 200 &&
           prober.Fails(AddUsernamePassword{"Eve", "ada@example.org", "secret"}) == ErrorCode::AlreadyTaken) {
        ++answered;
    }
    // The lower bound leaves room for somebody who mistypes a few times, and the upper one proves
    // that the limit was met before the cap.
    EXPECT_THAT(answered, AllOf(Ge(5), Lt(200)));
    EXPECT_EQ(prober.lastError.httpStatus, 429);
}

TEST(ServerProgram, OneAddressCannotMakeAccountsWithoutEnd) {
    const TempFolder folder;
    const ServerProcess server(folder.Path());
    TestClient game = Reach(server);
    int made = 0;
    // Each number is a new custom id, so each success is a new account. `Fails` yields a false
    // value when the call succeeds, which keeps the loop going.
    while (made < 100 && !game.Fails(LoginWithCustomID{.CustomId = std::to_string(made), .CreateAccount = true})) {
        ++made;
    }
    EXPECT_THAT(made, AllOf(Ge(5), Lt(100)));
    // Status 429 shows that the limit on requests ended the loop and not some other error.
    EXPECT_EQ(game.lastError.httpStatus, 429);
}

/// Two hundred kills in all, in batches that can run side by side.
class KilledUnderWrites : public BackendTest, public WithParamInterface<int> {
protected:
    // The starting balance. Tickets cost 100 coins each, so coins plus 100 times the tickets must
    // equal this at any moment.
    static constexpr int kCoins = 100'000'000;

    /// Changes two keys together, then swaps 300 coins for 3 tickets.
    void Write(TestClient& game) {
        const std::string next = std::to_string(writes + 1);
        game.Call(UpdateUserData{{{"first", next}, {"second", next}}});
        // Each count goes up only after its answer has arrived, so `writes` and `tickets` hold
        // what the server has acknowledged.
        ++writes;
        game.Call(ConfirmPurchase{game.Order("tickets.small")});
        tickets += 3;
    }

    // Only an exception ends the loop. It has to mean that the server went away, since any other
    // error would be a wrong answer from a living server.
    void WriteUntilKilled(TestClient& game) try {
        for (;;) Write(game);
    } catch (const Error& error) {
        EXPECT_EQ(game.lastError.code, ErrorCode::Unreachable) << error.what();
    }

    /// The one request that was under way may have happened, but then all of it.
    void ExpectNothingLostOrHalfDone(TestClient& game) {
        auto data = game.Call(GetUserData{}).Data;
        EXPECT_EQ(data["first"], data["second"]);
        // Before the first write neither key is stored, and the result is 0, as `writes` is.
        const int storedWrites = std::atoi(data["first"].c_str());
        EXPECT_THAT(storedWrites, AnyOf(writes, writes + 1));
        const CurrencyAmounts money = game.Call(GetUserInventory{}).VirtualCurrency;
        const int storedTickets = *FindAmount(money, "TT");
        EXPECT_THAT(storedTickets, AnyOf(tickets, tickets + 3));
        // After two purchases there are 6 tickets and 99,999,400 coins, and 99,999,400 + 600 is
        // the starting balance. A purchase that took the coins without giving the tickets would
        // break the sum.
        EXPECT_EQ(*FindAmount(money, "GO") + 100 * storedTickets, kCoins);
        // Take over what was stored, since a request without an answer may have counted. If 21
        // tickets were acknowledged and 24 stored, keeping 21 would make later rounds fail
        // although nothing was lost.
        writes = storedWrites;
        tickets = storedTickets;
    }

    int writes = 0;
    int tickets = 0;
};

TEST_P(KilledUnderWrites, TheServerLosesNothingAcknowledgedAndLeavesNothingHalfDone) {
    const LoginWithCustomID login{.CustomId = "pc", .CreateAccount = true};
    TestClient owner = Connect();
    owner.id = owner.Call(login).PlayFabId;
    Give(owner, "GO", kCoins);
    // The account and its coins are prepared in this process, which has to let go of the folder
    // before the server process opens it.
    backend.reset();

    // The parameter is the seed, so each instance draws its own repeatable series of delays.
    std::mt19937 random(GetParam());
    for (int kills = 0; !HasFailure(); ++kills) {
        ServerProcess server(folder.Path());
        TestClient game = Reach(server);
        game.Call(login);
        ExpectNothingLostOrHalfDone(game);
        // The 26th start only checks what the 25th kill left.
        if (kills == 25) break;

        // The kill falls anywhere in the next two passes, however slow the machine is.
        const SystemClock stopwatch;
        Write(game);
        // If the timed pass took 10 ms, a draw of 150 gives 15 ms, which is halfway through the
        // second pass. The delay is worked out here, before the thread starts. The thread is
        // joined at the end of the loop body, before `server` is destroyed, so its reference stays
        // good.
        const std::jthread killer([&server, delay = stopwatch.Elapsed() * (random() % 200) / 100] {
            std::this_thread::sleep_for(delay);
            server.Process().SendSignal(SIGKILL);
        });
        WriteUntilKilled(game);
    }
}

// The end of the range is left out, so the seeds are 0 to 7, and eight instances of 25 kills make
// the two hundred.
INSTANTIATE_TEST_SUITE_P(, KilledUnderWrites, Range(0, 8));

}  // namespace
}  // namespace fizzwick::server
