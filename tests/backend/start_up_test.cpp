/*
 * Runs the game's sign-in and start-up against a scripted backend and checks which calls are made,
 * in which order, and where the player ends up when they fail. The tests work on two shared
 * records: `calls` lists the backend calls by name, and `replies` holds scripted answers by call
 * name. Both outlive a restart, so a test clears them itself before it looks at a second start.
 * The usual path is to sign in, change the scripted answers, restart and compare the records, the
 * gateway's state or the screen shown. TitleDataRead narrows this to repeated reads of one answer,
 * whose texts a test edits in between.
 */
#include "backend/gateway_test.h"
#include "backend/screens/gateway_presenter.h"
#include "base/version.h"
#include "framework/config/config.h"
#include "framework/overlays/waiting_for_response_view.h"
#include "framework/records/consent.h"
#include "simulation/setup/match_balance.h"

namespace fizzwick {
namespace {

using namespace testing;
using services::DataResult;

using StartUp = GatewayTest;

TEST_F(StartUp, LoadsInOrderAndEvaluatesTheProgressOnlyOnce) {
    game.SignIn();
    const std::vector<std::string> order{
        "LoginWithCustomID",       "Init",         "CheckQuestInventory", "GetTitleData",
        "GetUserInventory",        "GetTitleNews", "GetCatalogItems",     "GetDropTableItems",
        "ReevaluatePlayerProgress"};
    auto call = calls.begin();
    // The search goes on from the previous hit, so the names must occur in this relative order
    // while other calls may lie between them. The assertion ends the test at the first missing
    // name.
    for (const std::string& name : order) ASSERT_NE(call = std::find(call, calls.end(), name), calls.end()) << name;

    const std::string name = Gateway().Profile.DisplayName();
    EXPECT_THAT(name, MatchesRegex("Guest[0-9A-Fa-f]{4}"));
    EXPECT_EQ(Gateway().Progress.CurrentLevel, 1);
    EXPECT_THAT(Gateway().DropTables.Tables, Not(IsEmpty()));
    EXPECT_THAT(
        Analytics(),
        HasSubstr(R"("player.Login","parameters":{"platform":"Linux","guestStatus":"isGuest","currentLevel":1})"));

    // Drops the first start's calls, among them its evaluation, so that the check below sees the
    // second start alone.
    calls.clear();
    Restart();
    EXPECT_EQ(Gateway().Profile.DisplayName(), name);
    EXPECT_THAT(calls, Not(testing::Contains("ReevaluatePlayerProgress")));
    EXPECT_THAT(Analytics(), HasSubstr(R"("event":"application.Quit"})"));
}

TEST_F(StartUp, AFailedEvaluationIsTriedAgainAtTheNextStart) {
    Fail("ReevaluatePlayerProgress");
    game.SignIn();
    game.Expect("Player reevaluation failed");
    // Lifts the scripted failure for the next start. With `calls` emptied too, the evaluation
    // found below can come from that start alone.
    replies.clear();
    calls.clear();
    Restart();
    EXPECT_THAT(calls, testing::Contains("ReevaluatePlayerProgress"));
}

TEST_F(StartUp, ALoginThatCannotGetThroughKeepsTheConsentAndLeadsToTheStartScreen) {
    game.SignIn();
    game.Stop();
    Fail("LoginWithCustomID");
    game.Run(2);
    EXPECT_FALSE(game.IsShown("Loading"));
    EXPECT_EQ(StoredConsent(), Consent::Valid);

    // The same game must get to the menu once the login is answered again, so the failed attempt
    // may leave nothing behind that blocks a later one.
    replies.clear();
    game.SignIn();
    game.Wait("Main");
}

TEST_F(StartUp, AStepThatCannotReachTheServerIsTriedAgainAndAtLastLeadsBackToTheStartScreen) {
    game.SignIn();
    // How many more GetTitleData calls are answered as unreachable. The interception holds it by
    // reference, so setting it later takes effect at once.
    int unreachable = 0;
    // The interception in place so far is kept and handles every call that is not failed here;
    // without it the fixture's own handling would be lost.
    const auto theirs = game.Options().game.services.intercept;
    game.Options().game.services.intercept = [&unreachable, theirs](const services::BackendCall& call) {
        if (call.name != "GetTitleData" || unreachable == 0) return theirs(call);
        --unreachable;
        return std::optional(
            services::ErrorReply(services::ErrorCode::Unreachable, "The server could not be reached."));
    };
    game.Allow("(Unreachable, HTTP 503)");

    // Two failures, then an answer: the count at zero shows that the step was repeated, and the
    // filled upgrades show that the third attempt was used.
    unreachable = 2;
    Restart();
    EXPECT_EQ(unreachable, 0);
    EXPECT_THAT(Config::Instance()->AbilityUpgradeData.Upgrades, Not(IsEmpty()));

    // One failure more than above is too many: the third unreachable answer ends the sequence. It
    // also brings the count to zero, so the sign-in below gets its title data.
    unreachable = 3;
    game.Stop();
    game.Expect("cannot be reached", 15);
    EXPECT_TRUE(game.IsShown("StartScreen"));
    game.Gone("Loading");
    EXPECT_FALSE(Gateway().PlayerInitialized());
    game.SignIn();
    game.Wait("Main");
    // The game's last calls reach the server as it ends, through the interception, which counts on this test's own.
    game.Stop();
}

TEST_F(StartUp, ReachesTheMenuWhenEveryReadFailsOrIsGibberish) {
    game.SignIn();
    game.Allow("");
    // Two kinds of bad answer: an error, and a reply with status 200 whose fields hold broken
    // JSON, so that success by status alone is not enough.
    for (const services::BackendReply& reply :
         {services::ErrorReply(services::ErrorCode::ServerFault, "Out of order"),
          services::BackendReply{200, R"({"FunctionResult":"[", "Data":{"abilityUpgradeData":"[", "playerProgress":"[",
                                             "PlayerCharacter":"[", "SelectedAbilites":"["}})"}}) {
        // The names recorded during the sign-in serve as the list of calls to spoil.
        for (const std::string& call : calls) {
            // The login must keep its normal answer, since a failed one leads to the start screen
            // instead of the menu.
            if (call != "LoginWithCustomID" && call != "GetAccessToken") replies[call] = reply;
        }
        Restart();
        game.Wait("Main");
        Settle();
        // What could not be read stays absent, but the emoji bar still has its eight slots.
        EXPECT_FALSE(Gateway().Character);
        EXPECT_THAT(Gateway().EmojiLoadout.EmojiBar, SizeIs(8));
    }
}

TEST_F(StartUp, ASecondLoginReplacesTheRunThatIsUnderWay) {
    game.Consent();
    int raised = 0;
    Gateway().OnPlayerInitialized.Subscribe(this, [&] { ++raised; });
    Gateway().StartSignIn();
    // Stops in the middle of the first run, so that the second StartSignIn has something to
    // replace.
    game.RunUntil([&] { return calls.back() == "GetTitleData"; });
    Gateway().StartSignIn();
    game.Run(2);
    // If the first run went on beside the second, both would finish and the count would be 2.
    EXPECT_EQ(raised, 1);
}

TEST_F(StartUp, TheGatewayAloneOpensNothingAndSaysWhatThePlayerIsToSee) {
    OpenMainMenu();
    // With the presenter off, notices and failures go to the handlers below and no screen may open
    // by itself.
    FindComponent<GatewayPresenter>()->SetEnabled(false);
    // The gateway counts its requests itself, so the start-up sequence does not depend on the overlay's hearing them.
    FindComponent<WaitingForResponseView>()->SetEnabled(false);
    std::vector<std::string> told;
    Gateway().OnNotice.Subscribe(this, [&](const GatewayNotice& notice) {
        told.push_back(fmt::format("{} {}: {}", notice.kind == GatewayNotice::Kind::Box ? "box" : "toast",
                                   notice.headline(), notice.text()));
    });
    std::vector<bool> signInFailures;
    Gateway().OnSignInFailed.Subscribe(this, [&](bool unreachable) { signInFailures.push_back(unreachable); });

    Fail("GetUserInventory");
    Gateway().GetPlayerInventory();
    // Checked before Settle, while the request is still under way.
    EXPECT_EQ(Gateway().RunningRequests(), 1);
    Settle();
    Fail("LoginWithCustomID");
    Gateway().Reconnect();
    Settle();
    game.Run(1);

    // One entry for two failures: the inventory raises a notice, whereas the failed login is told
    // through OnSignInFailed alone, with `unreachable` set.
    EXPECT_THAT(told, ElementsAre("box Could not get inventory data: Out of order"));
    EXPECT_THAT(signInFailures, ElementsAre(true));
    EXPECT_FALSE(game.IsShown("InfoBox"));
    EXPECT_FALSE(game.IsShown("StartScreen"));
    EXPECT_FALSE(game.Shows(Translate("Menu/StartScreen/NoConnectionText")));
}

TEST_F(StartUp, TheOfflineStartHasTheServersBalanceAndEndsARequestUnderWay) {
    game.Consent();
    Gateway().UpdateNews();
    Gateway().InitOffline();
    Gateway().UpdateNews();
    // Two requests were sent, but InitOffline ended the first, so the one sent after it is the
    // only one counted.
    EXPECT_EQ(Gateway().RunningRequests(), 1);
    Settle();
    EXPECT_FALSE(Gateway().PlayerInitialized());

    // Puts the balance into one text, because the restart replaces the values that are to be
    // compared. The abilities' order counts as well as their levels.
    const auto balance = [] {
        std::string text = WriteJson(Config::Instance()->AbilityUpgradeData.Upgrades) +
                           WriteJson(Gateway().Data.BattleRoyaleConfig) +
                           WriteJson(Gateway().Data.BotPartExceptionsData);
        for (const AbilityConfig& ability : Config::Instance()->Abilities) {
            text += fmt::format("{} {}", ability.Asset->Guid, ability.Level);
        }
        return text;
    };
    const std::string offline = balance();
    Restart();
    EXPECT_EQ(offline, balance()) << "assets/resources/OfflineMode/TitleData.json must follow the server's title data";
}

TEST_F(StartUp, TheWaitingOverlayShowsForSlowAnswersOnlyAndNeverSticks) {
    OpenMainMenu();
    Gateway().UpdateNews();
    // RunUntil gives false when the time runs out, so a request answered at its usual speed must
    // not bring up the overlay within a second.
    EXPECT_FALSE(game.RunUntil([&] { return game.IsShown("WaitingForResponse"); }, 1));

    // A request reported as sent with no response stands for a slow answer. Each such call needs
    // its matching PlayFabResponseReceived, or the count stays above zero.
    Gateway().PlayFabRequestSent();
    game.Wait("WaitingForResponse", 0.6);
    Gateway().PlayFabResponseReceived();
    game.Run(0.1);
    Gateway().PlayFabRequestSent();  // While it is closing.
    game.Run(1);
    EXPECT_TRUE(game.IsShown("WaitingForResponse"));
    Gateway().PlayFabResponseReceived();
    game.Gone("WaitingForResponse", 0.6);
    // A layer left on the stack would outlast the overlay itself, so its being hidden is not
    // enough.
    EXPECT_THAT(UIManager::Instance()->layerStack, Not(testing::Contains(Layer::WaitingForResponse)));

    game.Allow("A faulty handler");
    // This request counts until its handler is done, so a handler that throws must not keep the
    // count up.
    Gateway().Send(
        services::GetTitleNews{}, [](const auto&) { throw Error("A faulty handler"); }, {}, Counted::UntilHandled);
    Settle();
}

// Signs in with the usual data first and then has GetTitleData answered from `texts`. Tests edit
// `texts` and call Read again; the gateway keeps its state between reads.
class TitleDataRead : public GatewayTest {
protected:
    TitleDataRead() {
        game.SignIn();
        game.Allow("key not found");
    }

    // Asks for the title data directly, without the rest of the start-up, and gives the answer 0.2
    // seconds to arrive.
    void Read() {
        Answer("GetTitleData", DataResult{texts});
        Gateway().GetTitleData();
        game.Run(0.2);
    }

    // A mix of good and bad: one level key in lower case, an ability that does not exist, and
    // price data that is not JSON.
    TitleTexts texts{
        {"abilityUpgradeData", R"({"jump-ability":[{"minplayerlevel":5}], "kick-ability":[{"MinPlayerLevel":5}],
                                   "stun-ability":[{"MinPlayerLevel":2}], "unknown-ability":[{}]})"},
        {"xpBalancing", "{}"},
        {"balancingTableVersion", "7"},
        {"networkProtocol", "{}"},
        {"banner", "{}"},
        {"config", R"({"MaxWaitTime":42})"},
        {"priceData", "{oops"}};
};

TEST_F(TitleDataRead, DecidesTheAbilitiesAndGoesOnWithoutOptionalKeys) {
    Read();
    std::vector<std::string> abilities;
    for (const AbilityConfig& ability : Config::Instance()->Abilities) abilities.push_back(ability.Asset->Guid);
    // Ordered by the level they need: stun-ability at 2, then the two at 5. The unknown ability is
    // left out.
    EXPECT_THAT(abilities, ElementsAre("stun-ability", "jump-ability", "kick-ability"));
    EXPECT_EQ(Gateway().Data.Config.MaxWaitTime, 42);
    // Broken price data is treated like a missing key: it is logged and the price is 0.
    EXPECT_EQ(Gateway().Data.PriceData.ResetAbilitiesPrice, 0);
    game.ExpectLogged("[PLAYFAB] priceData key not found.");

    // Unlike the optional keys, networkProtocol is needed: without it the read is not taken over,
    // so the version stays 7 although the text now says 8.
    texts.erase("networkProtocol");
    texts["balancingTableVersion"] = "8";
    Read();
    EXPECT_EQ(Gateway().Data.BalancingTableVersion, 7);
}

TEST_F(TitleDataRead, OnlyAGoodBannerIsCachedAndUsed) {
    const std::vector<uint8_t> png = Bitmap(8, 4).EncodePng();
    std::vector<std::string> fetched;
    game.GetHost().web = [&](const WebRequest& request) {
        fetched.push_back(request.url);
        // The bad address also answers with status 200, so the picture has to be judged by its
        // content.
        return WebResponse{200, request.url.ends_with("good") ? std::string(png.begin(), png.end()) : "<html>"};
    };
    texts["banner"] = R"({"a":"http://ads/good", "b":"http://ads/bad", "../c":"http://ads/good", "d":"file:///good"})";
    Read();
    Read();
    // The first read fetches good and bad; the second fetches bad alone, because good is cached by
    // then. The name with "../" and the file address are never requested.
    EXPECT_THAT(fetched, ElementsAre("http://ads/good", "http://ads/bad", "http://ads/bad"));
    EXPECT_THAT(Config::Instance()->CustomTextures, SizeIs(1));
    EXPECT_THAT(ListFiles(game.GetHost().DataFolder(), ".png"), SizeIs(1));
}

TEST_F(StartUp, TheVersionCheckWarnsOnlyAnOutdatedBuild) {
    OpenMainMenu();
    // Runs one version check against the given live versions and returns what the callback
    // received.
    const auto check = [&](const std::string& live) {
        Answer("GetTitleData", DataResult{{{"versionLive", live}}});
        return Outcome<bool>([](const auto& callback) { Gateway().CheckVersion(callback); });
    };
    EXPECT_EQ(check(fmt::format(R"({{"Linux":"{}"}})", Version())), true);
    game.Allow("[P");
    // No entry for this platform, a version of two parts, and broken JSON: each gives false, as an
    // outdated build does, but without the warning. The box therefore has to be checked before the
    // outdated case.
    for (const char* unusable : {R"({"Android":"0.0.1"})", R"({"Linux":"1.2"})", "["})
        EXPECT_EQ(check(unusable), false);
    EXPECT_FALSE(game.IsShown("InfoBox"));
    EXPECT_EQ(check(R"({"Linux":"99.0.0"})"), false);
    game.Expect(Translate("InfoBox/VersionNotMatching"));
}

}  // namespace
}  // namespace fizzwick
