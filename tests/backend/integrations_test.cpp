/*
 * Runs the whole game on GatewayTest and checks how it deals with services outside its own server:
 * the partner's web API, rewarded ads, key lighting and analytics. Outgoing effects are observed
 * at their edges, as captured web requests, events raised to subscribers, or the text of the
 * analytics journal. Startup options and host hooks have to be set before the game first runs,
 * because the partner edition takes its profile and language from the arguments. Sign-in and
 * consent are given at chosen moments, since what gets sent depends on them.
 */
#include "backend/gateway_test.h"
#include "backend/integrations/ads/ad_service.h"
#include "backend/integrations/ads/rewarded_ads_button.h"
#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/integrations/lighting/game_sense_client.h"
#include "backend/integrations/partner/pelvaro_manager.h"
#include "engine/scene.h"
#include "engine/video.h"

namespace fizzwick {
namespace {

using namespace testing;

using Integrations = GatewayTest;

// The language argument "de" has to reach the login screen, where the licence text appears in
// German but no "Anmelden" is shown, as the profile already identifies the player.
TEST_F(Integrations, ThePartnerEditionSignsInByItsProfileAndPostsScores) {
    std::vector<WebRequest> posts;
    // The app id contains a line break. The headers expected below are just the content type and
    // the API key, so such a value must not turn into a header.
    game.Options().host.arguments = {"-plvProfileId", "77",  "-plvNickname", "nick",
                                     "-plvLanguage",  "de",  "-plvApiUrl",   "http://partner",
                                     "-plvApiKey",    "key", "-plvAppId",    "a\r\nEvil: 1"};
    game.Options().prepareHost = [&](HeadlessHost& host) {
        host.web = [&](const WebRequest& request) {
            posts.push_back(request);
            return WebResponse{200};
        };
    };
    game.Run(1.5);
    EXPECT_FALSE(game.Shows("Anmelden"));
    game.Click("EulaTab");
    game.Expect("Diese Lizenz");
    game.SignIn();
    EXPECT_EQ(Gateway().Profile.DisplayName(), "(PLV) nick");
    EXPECT_THAT(Analytics(), HasSubstr(R"("player.CreateAccount","parameters":{"platform":"Pelvaro"})"));

    // No kills and one win lead to a single post, the one for the win.
    PelvaroManager::Instance()->UpdatePelvaroKillScore(0);
    PelvaroManager::Instance()->UpdatePelvaroWinScore();
    game.ExpectLogged("Current Pelvaro Win Value: 1");
    ASSERT_THAT(posts, SizeIs(1));
    EXPECT_EQ(posts[0].url, "http://partner/Leaderboards/SetLeaderboardScore/v1");
    EXPECT_EQ(posts[0].body,
              R"({"profileId":"77","leaderboardId":"wins-leaderboard","score":1,"scoreMethod":"KeepBest"})");
    EXPECT_THAT(posts[0].headers, ElementsAre(Pair("Content-Type", "application/json"), Pair("X-API-KEY", "key")));

    // Kills now stand at 15 while the statistics answered on the next start say 12 for both. The
    // 12 wins beat the 1 posted before and are sent again; the 12 kills do not beat 15, so no kill
    // score is expected.
    PelvaroManager::Instance()->UpdatePelvaroKillScore(15);
    Answer("GetPlayerStatistics", services::PlayerStatisticsResult{{{"Wins", 12}, {"Kills", 12}}});
    posts.clear();
    Restart();
    EXPECT_THAT(posts, ElementsAre(testing::Field(&WebRequest::body, HasSubstr(R"("wins-leaderboard","score":12)"))));
}

TEST_F(Integrations, OnlyTheButtonWhoseAdWasWatchedToTheEndIsRewarded) {
    game.Frame();
    LoadNode(R"(<Canvas name="Offers" order="84"><Row name="Row" anchor="center">
                  <Button name="A" text="A"><RewardedAdsButton/></Button>
                  <Button name="B" text="B"><RewardedAdsButton/></Button>
                </Row></Canvas>)");
    std::string rewarded;
    for (const std::string name : {"A", "B"}) {
        // The name is captured by value because the loop variable is gone by the time an ad ends.
        FindNode("Offers/Row/" + name)->Get<RewardedAdsButton>()->OnFinishWatching.Subscribe(this, [&, name] {
            rewarded += name;
        });
    }
    game.SignIn();

    // A's ad is first skipped, then shown again and made to fail by raising the failure event.
    // Neither may leave A waiting, or B's finished ad would reward it too and the string would
    // hold both names.
    game.Click("Row/A");
    game.Click("Screen/SkipButton");
    game.Click("Row/A");
    game.Allow("Ads failed to show");
    FindComponent<AdService>()->OnShowFailure.Raise({"Error", "Broken"});
    FindNode("Ads/Screen")->SetActive(false);
    game.Click("Row/B");
    game.RunUntil([&] { return !rewarded.empty(); }, 30);
    EXPECT_EQ(rewarded, "B");
}

TEST_F(Integrations, AnAdThatHasNotLoadedGivesAToast) {
    game.Options().game.scene = "MenuNew";
    game.GetApp();
    // Emptying the clips of all players, inactive ones included, leaves the ads nothing to load.
    // It happens before consent so that loading fails when it is tried.
    for (const Ref<VideoPlayer>& player : FindComponents<VideoPlayer>(Among::All)) player->clip = {};
    game.Allow("Ads failed to load");
    game.Consent();
    LoadNode(
        R"(<Canvas name="Offer" order="84"><Button name="Ad" anchor="center" text="Ad"><RewardedAdsButton/></Button></Canvas>)");
    game.Click("Offer/Ad");
    game.Expect(Translate("ToastNotifications/AdNotReady"));
}

TEST_F(Integrations, AMatchLightsTheKeysOnceARoundAndReportsAnEarlyLeave) {
    game.SignIn();
    // Leaving while no match is running must not be reported as quitting one.
    Events::Instance()->FireOnEarlyLeave();
    EXPECT_THAT(Analytics(), Not(HasSubstr("match.Quit")));

    GameSenseClient& lights = AppState<GameSenseClient>();
    EXPECT_EQ(lights.game.name, "FIZZWICK_ARENA");
    EXPECT_EQ(lights.events.at("HIGHLIGHTHOTKEYS").Handlers.at(0).zone.zone, "w");
    std::vector<std::string> shown;
    // Subscribed before the match starts, so that a second lighting of the keys in the same round
    // would show up as an extra entry.
    lights.OnTriggered.Subscribe(this, [&](const GameSenseEffect& effect, int) { shown.push_back(effect.Name); });
    game.StartMatch("workshop");
    game.AwaitRound();
    EXPECT_THAT(shown, ElementsAre("HIGHLIGHTHOTKEYS"));

    Events::Instance()->FireOnEarlyLeave();
    EXPECT_THAT(Analytics(), HasSubstr(R"("map":"Workshop","currentLevel":1,"placement":4,"bombsPlaced":0)"));
}

TEST_F(Integrations, AnalyticsWaitForConsentAndStayWithinTheirBounds) {
    game.Run(0.5);
    // Logged before consent, this event is dropped and not held back for later: it must still be
    // absent once consent is given.
    AppState<MobileAnalytics>().LogEvent("before", {});
    game.Consent();
    AppState<MobileAnalytics>().LogEvent("after", {});
    services::CatalogItem item;
    // The item has a price in both currencies. The click is reported with GO at 2 and the special
    // offer with AU at 1, and the pattern also requires them in that order.
    item.VirtualCurrencyPrices = {{"AU", 1}, {"GO", 2}};
    ShopItemClickedEvent(item).Execute();
    SpecialOfferBuyEvent(item).Execute();
    EXPECT_THAT(Analytics(), AllOf(Not(HasSubstr("before")), HasSubstr("after"),
                                   ContainsRegex(R"(Clicked".*"GO","price":2.*OfferBuy".*"AU","price":1)")));

    // Each event is at least a quarter of the limit, so twenty of them come to five times
    // kMaxBytes or more. The journal must drop old content to stay below one and a half times the
    // limit.
    const AbilityUnlockEvent large(std::string(AnalyticsJournal::kMaxBytes / 4, 'x'));
    for (int i = 0; i < 20; ++i) large.Execute();
    EXPECT_LT(Analytics().size(), AnalyticsJournal::kMaxBytes * 3 / 2);
}

}  // namespace
}  // namespace fizzwick
