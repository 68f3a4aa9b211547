/*
 * Checks the client's side of backend requests: when answers arrive, which handlers hear them, how
 * bad replies are reported and which requests carry the session ticket. The fixture's transport
 * answers in process with whatever `reply` holds and notes each call's ticket, while Ask collects
 * tokens and error reports alike in `heard`. Nothing is sent or answered until Service runs.
 * Further tests cover the threaded transport, server addresses, and rooms and chat signed in
 * through an embedded server.
 */
#include "services/backend/backend_client.h"

#include <gmock/gmock.h>

#include "base/log.h"
#include "server/backend/backend_rig.h"
#include "server/embedded_server.h"
#include "services/service_clients.h"

namespace fizzwick::services {
namespace {

using namespace testing;

class BackendClientTest : public Test, public Owner {
protected:
    void Ask() {
        // Success and failure go into the same list, so a check of its contents also shows that
        // only one of the two handlers ran.
        client.Send(GetAccessToken{},
                    {this, [this](const AccessTokenResult& result) { heard.push_back(result.Token); }},
                    {this, [this](const BackendError& error) { heard.push_back(error.Report()); }});
    }

    BackendReply reply{200, R"({"Token":"t"})"};
    std::vector<std::string> tickets;
    std::vector<std::string> heard;
    // Declared last, so that the members its handler uses are built before it and destroyed after
    // it.
    BackendClient client{std::make_unique<InlineTransport>([this](const BackendCall& call) {
        tickets.push_back(call.ticket);
        return reply;
    })};
};

TEST_F(BackendClientTest, AnAnswerComesOnceAndNeverInTheFrameThatAsked) {
    // The handler sends a second request from inside Service. The first Service answers the outer
    // one only, the second answers the inner one, and the third must not repeat it.
    client.Send(GetAccessToken{}, {this, [this] { Ask(); }}, {});
    EXPECT_THAT(tickets, IsEmpty());
    client.Service();
    EXPECT_THAT(heard, IsEmpty());
    client.Service();
    client.Service();
    EXPECT_THAT(heard, ElementsAre("t"));
}

TEST_F(BackendClientTest, AHandlerThatIsGoneOrThrowsCostsTheOthersNothing) {
    const LogCapture log;
    {
        // Its end comes before Service, so neither handler may run, though the request was already
        // queued.
        Lifetime screen;
        client.Send(GetAccessToken{}, {&screen, [] { FAIL(); }}, {&screen, [] { FAIL(); }});
    }
    // An exception from the success handler is logged and does not lead to the error handler. The
    // request that follows is still answered.
    client.Send(GetAccessToken{}, {this, [] { throw FormatError("the screen's own fault"); }}, {this, [] { FAIL(); }});
    Ask();
    client.Service();
    EXPECT_THAT(heard, ElementsAre("t"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("the screen's own fault")));
}

// A 400 stays a 400 only if its body is a proper error reply. A proxy's page, a missing Token and
// JSON that is cut short all become BadReply with 502.
TEST_F(BackendClientTest, OnlyTheServersOwnRefusalIsA400) {
    const std::pair<BackendReply, const char*> cases[] = {
        {ErrorReply(ErrorCode::AccountNotFound, "Nobody."), "GetAccessToken: Nobody. (AccountNotFound, HTTP 400)"},
        {{400, "<html>A proxy</html>"}, "(BadReply, HTTP 502)"},
        {{200, "{}"}, "(BadReply, HTTP 502)"},
        {{200, "{\"Tok"}, "(BadReply, HTTP 502)"}};
    for (const auto& [given, report] : cases) {
        reply = given;
        Ask();
        client.Service();
        // Emptying the list here gives the next case a fresh start.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(EndsWith(report)));
    }
}

TEST_F(BackendClientTest, ALoginsTicketGoesWithLaterRequestsUntilItIsForgotten) {
    reply.body = R"({"PlayFabId":"A","SessionTicket":"ticket"})";
    client.Send(LoginWithCustomID{}, {}, {});
    client.Service();
    EXPECT_TRUE(client.IsLoggedIn());
    // The ticket is fixed when a request is sent, not when Service passes it on: both requests go
    // out in one Service, yet only the one made before ForgetCredentials carries the ticket.
    Ask();
    client.ForgetCredentials();
    Ask();
    client.Service();
    EXPECT_THAT(tickets, ElementsAre("", "ticket", ""));
}

TEST(ThreadedTransport, SendsWhatWasLeftWhenTheGameCloses) {
    // Outlives the transport and is read only after the inner block has destroyed it, by which
    // time both queued calls must have been handled.
    std::vector<std::string> handled;
    {
        ThreadedTransport transport([&](const BackendCall& call) {
            handled.push_back(call.name);
            return BackendReply{};
        });
        transport.Send({"first"});
        transport.Send({"last"});
    }
    EXPECT_THAT(handled, ElementsAre("first", "last"));
}

TEST(ServerAddress, IsReadFromAUrl) {
    // A missing port is filled in with 7460, and a single trailing slash is dropped.
    EXPECT_EQ(ServerAddress::FromUrl("https://play.example.org/").Url(), "https://play.example.org:7460");
    EXPECT_EQ(ServerAddress::FromUrl("http://10.0.0.2:80").Url(), "http://10.0.0.2:80");
    // In turn: no scheme, an unsupported scheme, no host, a port above 65535, a path, and a user
    // name.
    for (const char* url : {"example.org", "ftp://a", "http://", "http://a:70000", "http://a/b", "http://me@a"}) {
        EXPECT_THROW(ServerAddress::FromUrl(url), FormatError) << url;
    }
}

TEST(ServiceClients, RoomsAndChatAdmitOnlyThePlayerWhomTheBackendSignedIn) {
    const TempFolder folder;
    const ManualClock clock;
    server::EmbeddedServer own(server::TestOptions(folder.Path()), clock);
    ServiceClients game(std::make_unique<InlineTransport>([&](const BackendCall& call) { return own.Handle(call); }),
                        std::make_unique<InProcessDialer>(own.listener));
    // Server and clients take turns on one thread, so an exchange of several messages needs
    // several rounds.
    const auto run = [&] {
        for (int frame = 0; frame < 10; ++frame) {
            own.Update();
            game.backend.Service();
            game.realtime.Service();
            game.chat.Service();
        }
    };
    const auto admittedAs = [&](const std::string& id) {
        game.realtime.Connect({.userId = id});
        game.chat.Connect({.userId = id});
        run();
        // AddFriends fails without a chat connection, so this demands that rooms and chat agree on
        // whether the player is admitted.
        EXPECT_EQ(game.realtime.InLobby(), game.chat.AddFriends({"anyone"}));
        return game.realtime.InLobby();
    };
    EXPECT_FALSE(admittedAs("0123456789ABCDEF"));

    Lifetime test;
    std::string id;
    game.backend.Send(LoginWithCustomID{.CustomId = "pc", .CreateAccount = true},
                      {&test, [&](const LoginResult& result) { id = result.PlayFabId; }}, {});
    run();
    // Being signed in is not enough: the id given must be the one that the backend returned for
    // this login.
    EXPECT_FALSE(admittedAs("0123456789ABCDEF"));
    EXPECT_TRUE(admittedAs(id));
}

}  // namespace
}  // namespace fizzwick::services
