/*
 * Tests the link between the game and the server it runs for itself, with the engine and the
 * services installed but no scenes. Calls and connections are answered while a frame runs, so the
 * tests send or dial, run one frame and then look at the result. They stop and start the game or
 * the server alone to see what is kept, and make the disk refuse writes. The last test reads the
 * server's content straight from the assets and asks the game for the terms it names.
 */
#include "app/service_link.h"

#include <cerrno>

#include <gmock/gmock.h>

#include "base/files.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/localization.h"
#include "server/content/content.h"
#include "services/service_clients.h"

namespace fizzwick {
namespace {

using namespace services;

DriverOptions OnlyServices() {
    return {.assemble = [](App& app) {
        InstallEngine(app);
        InstallServices(app, {.virtualTime = true});
    }};
}

// The answer has to arrive within the one frame that is run; if it does not, an empty LoginResult
// comes back and the caller's checks fail.
LoginResult SignInWithinAFrame(Driver& game) {
    LoginResult login;
    App& app = game.GetApp();
    app.Get<ServiceClients>().backend.Send(LoginWithCustomID{.CustomId = "pc", .CreateAccount = true},
                                           {&app, [&](const LoginResult& result) { login = result; }}, {});
    game.Frame();
    return login;
}

TEST(ServiceLink, TheGamesOwnServerKeepsItsAccountsAndRepeatsItselfOnVirtualTime) {
    Driver game(OnlyServices());
    const LoginResult first = SignInWithinAFrame(game);
    EXPECT_TRUE(first.NewlyCreated);
    game.Stop();
    // Asking for the app after a stop starts it again on the same data, so the same custom id must
    // now find its account instead of making one. FieldsAre goes by position and needs one matcher
    // for each field.
    EXPECT_THAT(SignInWithinAFrame(game), testing::FieldsAre(first.PlayFabId, testing::_, false, testing::_));
    game.Stop();

    // This driver has data of its own, yet the new account gets the same id: virtual time makes a
    // run repeat itself.
    Driver elsewhere(OnlyServices());
    EXPECT_EQ(SignInWithinAFrame(elsewhere).PlayFabId, first.PlayFabId);
}

TEST(ServiceLink, AStoppedServerCannotBeReachedAndKeepsItsAccountsForTheNextStart) {
    Driver game(OnlyServices());
    const std::string player = SignInWithinAFrame(game).PlayFabId;
    // Stopping the server leaves the app running, so the clients stay the same objects through the
    // whole test.
    ServiceClients& clients = game.GetApp().Get<ServiceClients>();
    const auto openConnection = [&] {
        // Dialling only begins the connection; how it went is read with Poll after a frame.
        std::unique_ptr<Connection> connection = clients.dialer->Dial();
        game.Frame();
        EXPECT_THAT(connection->Poll(),
                    testing::Optional(testing::Field(&TransportEvent::kind, TransportEvent::Kind::Opened)));
        return connection;
    };
    // Gives the reason only if the next event is a closing. With no event, or another kind, the
    // result is empty and equals no reason.
    const auto closing = [](Connection& connection) {
        const std::optional<TransportEvent> event = connection.Poll();
        return event && event->kind == TransportEvent::Kind::Closed ? std::optional(event->reason) : std::nullopt;
    };
    // Held open on purpose: a connection that is cut off reports another reason than one dialled
    // when the server is already down.
    const std::unique_ptr<Connection> open = openConnection();

    game.StopServer();
    EXPECT_EQ(closing(*open), DisconnectReason::ServerStopped);
    const std::unique_ptr<Connection> refused = clients.dialer->Dial();
    game.Frame();
    EXPECT_EQ(closing(*refused), DisconnectReason::Unreachable);
    std::optional<BackendError> failure;
    clients.backend.Send(GetAccountInfo{}, {}, {&game.GetApp(), [&](const BackendError& error) { failure = error; }});
    game.Frame();
    EXPECT_THAT(failure, testing::Optional(testing::Field(&BackendError::code, ErrorCode::Unreachable)));

    game.StartServer();
    const LoginResult again = SignInWithinAFrame(game);
    EXPECT_EQ(again.PlayFabId, player);
    EXPECT_FALSE(again.NewlyCreated);
    // The dialer from before the stop must reach the new server as well.
    openConnection();
}

TEST(ServiceLink, AProgressThatTheDiskHasNoRoomForIsKeptInMemoryAndTheGameSaysSo) {
    Driver game(OnlyServices());
    // Room enough for the settings, not for a new database.
    const std::filesystem::path server = game.DataFolder() / "server";
    SimulateWriteError(server, ENOSPC);
    EXPECT_TRUE(SignInWithinAFrame(game).NewlyCreated);
    // The problems are taken while writes still fail, and checked only after the disk works again,
    // so a failed check cannot leave the error switched on.
    const std::vector<FileProblem> problems = game.GetHost().TakeFileProblems();
    SimulateWriteError(server, 0);
    EXPECT_THAT(problems,
                testing::ElementsAre(testing::AllOf(testing::Field(&FileProblem::kind, FileProblem::Kind::NotSaved),
                                                    testing::Field(&FileProblem::file, server / "server.sqlite"))));
    EXPECT_FALSE(std::filesystem::exists(server / "server.sqlite"));
}

TEST(ServiceLink, TheGameHasEveryTermThatTheServersContentNames) {
    const server::Content content = server::Content::Load(AssetPath());
    std::vector<std::string> terms;
    terms.reserve(content.quests.pool.size() + content.catalog.size());
    for (const Quest& quest : content.quests.pool) terms.push_back(quest.name);
    for (const CatalogItem& item : content.catalog) {
        // A bundle's first tag is a term to be shown.
        if (item.Bundle && !item.Tags.empty()) terms.push_back(item.Tags.front());
        if (item.HasTag("instantbuy") && !item.CustomData.empty()) {
            // CustomData is JSON kept as a string, and its longItemDescription holds a term, not
            // the description itself.
            terms.push_back(Json::Parse(item.CustomData).At("longItemDescription").AsText());
        }
    }
    for (const SeasonBotConfig& bot :
         FromJson<SeasonLayerConfig>(content.titleData.At("seasonLayerConfig")).SeasonBotConfigs) {
        for (const char* text : {"Name", "Description"})
            terms.push_back(fmt::format("Seasons/Bot{}{}", text, bot.BotId));
    }

    Driver game(OnlyServices());
    game.Frame();
    for (const std::string& term : terms) EXPECT_TRUE(Localization::Current().HasTerm(term)) << term;
}

}  // namespace
}  // namespace fizzwick
