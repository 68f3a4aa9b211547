/*
 * Drives a whole backend in-process, on a clock that moves when a test moves it, with clients that
 * block until each answer is in. A request that should succeed goes through Call, which throws on
 * failure; one whose outcome matters goes through Fails, which gives the error code or nullopt.
 * Clients reach whatever backend the fixture holds at that moment, so they keep working after
 * Restart has built a new one over the same data folder. Limits and expiry are tested by advancing
 * the clock, and limits on addresses by connecting from different ones.
 */
#include "base/log.h"
#include "base/text.h"
#include "server/backend/backend_rig.h"
#include "services/protocol/backend/social_records.h"

namespace fizzwick::server {
namespace {

using namespace services;
using namespace std::chrono_literals;
using namespace testing;

const AddUsernamePassword kAda{"Ada", "ada@example.org", "correct horse"};
// Copied from kAda as the program starts, so it has to stay below kAda in this file.
const LoginWithEmailAddress kAdaLogin{kAda.Email, kAda.Password};

using Accounts = BackendTest;

TEST_F(Accounts, ADeviceGetsAnAccountOnlyWhenItAsksAndFindsItAfterARestart) {
    TestClient game = Connect();
    // Has to run before the next login creates "pc", as it shows that a plain login makes no
    // account by itself.
    EXPECT_EQ(game.Fails(LoginWithCustomID{.CustomId = "pc"}), ErrorCode::AccountNotFound);
    EXPECT_EQ(game.lastError.httpStatus, 400);

    const LoginResult first = game.Call(LoginWithCustomID{.CustomId = "pc", .CreateAccount = true});
    EXPECT_TRUE(first.NewlyCreated);
    EXPECT_THAT(first.PlayFabId, MatchesRegex("[0-9A-F]{16}"));
    EXPECT_EQ(game.Call(GetPlayerProfile{}).DisplayName, std::nullopt);
    game.Call(UpdateUserTitleDisplayName{"Ada"});

    // The new backend shares nothing with the old one but the folder and the clock, so what the
    // second login finds was read back from disk.
    Restart();
    const LoginResult second = game.Call(LoginWithCustomID{.CustomId = "pc"});
    EXPECT_EQ(second.PlayFabId, first.PlayFabId);
    EXPECT_FALSE(second.NewlyCreated);
    // Both backends start from the same seed, yet a ticket must not repeat.
    EXPECT_NE(second.SessionTicket, first.SessionTicket);
    EXPECT_EQ(game.Call(GetPlayerProfile{}).DisplayName, "Ada");
    // The same text as another kind of identity is somebody else, although the seed draws the same id first.
    EXPECT_NE(game.Call(LoginWithAndroidDeviceID{.AndroidDeviceId = "pc", .CreateAccount = true}).PlayFabId,
              first.PlayFabId);
}

TEST_F(Accounts, AnEmailLoginMovesTheDeviceAndLoggingOutDropsOnlyThatDevice) {
    TestClient first = NewPlayer("first");
    first.Call(kAda);
    TestClient second = NewPlayer("second");
    // The capitals show that the case of an email address does not matter. The client was signed
    // in to the account of "second" and now continues as the first player.
    EXPECT_EQ(second.Call(LoginWithEmailAddress{"ADA@example.org", kAda.Password}).PlayFabId, first.id);
    // The device still belongs to the account that NewPlayer made for it, so a plain link is
    // refused. The same request with true as its second value takes the device over.
    EXPECT_EQ(second.Fails(LinkCustomID{"second"}), ErrorCode::AlreadyTaken);
    second.Call(LinkCustomID{"second", true});
    EXPECT_EQ(Connect().Call(LoginWithCustomID{.CustomId = "second"}).PlayFabId, first.id);

    second.Call(UnlinkCustomID{});
    // The device does not fall back to the account it had before the move; it has none, while
    // "first" still finds its own.
    EXPECT_EQ(Connect().Fails(LoginWithCustomID{.CustomId = "second"}), ErrorCode::AccountNotFound);
    EXPECT_EQ(Connect().Call(LoginWithCustomID{.CustomId = "first"}).PlayFabId, first.id);
}

TEST_F(Accounts, RegistrationAndNamesAreChecked) {
    TestClient ada = NewPlayer("a");
    ada.Call(kAda);
    ada.Call(UpdateUserTitleDisplayName{"Countess"});
    // Name, address and password would all do for a new player, so what is refused is a second
    // registration on one account.
    EXPECT_EQ(ada.Fails(AddUsernamePassword{"Other", "other@example.org", "secret"}), ErrorCode::NotAllowed);

    TestClient bob = NewPlayer("b");
    // Each row has one thing wrong: an address or a username that differs from Ada's in case
    // alone, her display name used as a username, a password of five letters, an address without
    // an @, and one with a line break that could add a header to a mail. Bob must stay
    // unregistered throughout, since a row that got through could make the later ones fail with
    // NotAllowed instead.
    const std::pair<AddUsernamePassword, ErrorCode> registrations[] = {
        {{"Bob", "Ada@Example.org", "secret"}, ErrorCode::AlreadyTaken},
        {{"ada", "bob@example.org", "secret"}, ErrorCode::AlreadyTaken},
        {{"Countess", "bob@example.org", "secret"}, ErrorCode::AlreadyTaken},
        {{"Bob", "bob@example.org", "short"}, ErrorCode::InvalidParams},
        {{"Bob", "bob.example.org", "secret"}, ErrorCode::InvalidParams},
        {{"Bob", "bob@example.org\nBcc:x", "secret"}, ErrorCode::InvalidParams},
    };
    for (const auto& [request, code] : registrations) EXPECT_EQ(bob.Fails(request), code) << WriteJson(request);

    // Plain numbers pin the values of the codes as well as the choice between them, and {} means
    // that the name is accepted. "  a  " is five characters long but still too short, so spaces
    // around a name do not count. "äöü" is accepted with three letters, although they take six
    // bytes in UTF-8.
    const std::pair<std::string, std::optional<int>> names[] = {{"countess", 1058},
                                                                {"ab", 1000},
                                                                {"  a  ", 1000},
                                                                {std::string(26, 'x'), 1000},
                                                                {"a\tb", 1000},
                                                                {"äöü", {}},
                                                                {"x'; DROP TABLE players--", {}}};
    for (const auto& [name, code] : names) {
        const std::optional<ErrorCode> failure = bob.Fails(UpdateUserTitleDisplayName{name});
        // Converts the code inside the optional, so that an accepted name stays nullopt and does
        // not become some number.
        EXPECT_EQ(failure ? std::optional(static_cast<int>(*failure)) : std::nullopt, code) << name;
    }
    // Runs after the name with SQL in it was accepted, so it also shows that the text was stored
    // as a name and not executed.
    EXPECT_EQ(bob.Call(GetAccountInfo{.Username = "Ada"}).AccountInfo->PlayFabId, ada.id);
    EXPECT_EQ(bob.Call(GetAccountInfo{.TitleDisplayName = "Countess"}).AccountInfo->PlayFabId, ada.id);
    // Usernames and display names block each other when somebody registers, but a lookup by one
    // does not search the other.
    EXPECT_EQ(bob.Fails(GetAccountInfo{.Username = "Countess"}), ErrorCode::AccountNotFound);
}

// A name is taken whatever it adds or swaps that a reader cannot tell apart, and may not hide characters at all.
TEST_F(Accounts, NamesThatOnlyLookAlikeAreOneName) {
    TestClient ada = NewPlayer("a");
    ada.Call(kAda);
    ada.Call(UpdateUserTitleDisplayName{"Lady Ada"});
    // As an account from before the keys has it: the server keys it as it starts.
    Edit(ada, [](Player& player) {
        // Clears the keys of both names, since the cases below test the display name and the
        // username.
        player.store.Run("UPDATE players SET display_key = NULL, username_key = NULL WHERE id = ?", {player.id});
    });
    // Ada does not log in again after this, so her calls at the end of the test also need her
    // session to outlast the restart.
    Restart();

    TestClient bob = NewPlayer("b");
    constexpr ErrorCode kTaken = ErrorCode::NameNotAvailable;
    constexpr ErrorCode kRefused = ErrorCode::InvalidParams;
    // The text in what is printed on a failure, because many of these names look the same in a
    // test log.
    struct Case {
        std::string name;
        ErrorCode code;
        const char* what;
    };
    // Two rules meet here. Capitals, widths, kinds and numbers of spaces, and letters of other
    // alphabets that look Latin are evened out before names are compared, so "LADY ADA" collides
    // with "Lady Ada". Characters that show nothing or turn the direction of the text are refused
    // wherever they stand, whether or not the name is free.
    const Case names[] = {
        {"Lady\u00A0Ada", kTaken, "a non-breaking space"},
        {"Lady   Ada", kTaken, "more spaces"},
        {"LADY ADA", kTaken, "capitals"},
        {"Lady \u0391da", kTaken, "a Greek capital alpha"},
        {"Lady Ad\u03B1", kTaken, "a Greek small alpha"},
        {"L\u0430dy Ada", kTaken, "a Cyrillic a"},
        {"\uFF2C\uFF41dy Ada", kTaken, "full-width letters"},
        {"Lady\u200BAda", kRefused, "a zero-width space"},
        {"Lady Ada\u200B", kRefused, "a zero-width space at the end"},
        {"\u200FLady Ada", kRefused, "a right-to-left mark"},
        {"\uFEFFLady Ada", kRefused, "a byte order mark"},
        {"Lady \u202EadA", kRefused, "a right-to-left override"},
        {"Lady\u2060Ada", kRefused, "a word joiner"},
        {"Lady\u2800Ada", kRefused, "a braille blank"},
        {"Lady\u115FAda", kRefused, "a Hangul choseong filler"},
        {"Lady\u1160Ada", kRefused, "a Hangul jungseong filler"},
        {"Lady\u3164Ada", kRefused, "a Hangul filler"},
        {"Lady\uFFA0Ada", kRefused, "a half-width Hangul filler"},
        {"Lady\u180EAda", kRefused, "a Mongolian vowel separator"},
        {"Lady\u205FAda", kTaken, "a mathematical space"},
        {"Lady\u3000Ada", kTaken, "an ideographic space"},
    };
    for (const auto& [name, code, what] : names) EXPECT_EQ(bob.Fails(UpdateUserTitleDisplayName{name}), code) << what;
    // From the en quad to the hair space, U+2000 to U+200A.
    for (char last = '\x80'; last <= '\x8A'; ++last) {
        // In UTF-8 these code points are E2 80 80 to E2 80 8A, so the last byte alone changes.
        // "Ada" has to be a literal of its own: directly after \x80 its letters would be read as
        // more hex digits.
        const std::string name = std::string("Lady\xE2\x80") + last + "Ada";
        EXPECT_EQ(bob.Fails(UpdateUserTitleDisplayName{name}), kTaken) << "U+20" << std::hex << (last & 0x7F);
    }
    // Usernames follow the same rules against both of Ada's names: the first collides with her
    // username, the second with her display name. The code for a taken name is AlreadyTaken here,
    // not NameNotAvailable.
    EXPECT_EQ(bob.Fails(AddUsernamePassword{"\u0391da", "bob@example.org", "secret"}), ErrorCode::AlreadyTaken);
    EXPECT_EQ(bob.Fails(AddUsernamePassword{"lady  ada", "bob@example.org", "secret"}), ErrorCode::AlreadyTaken);
    EXPECT_EQ(bob.Fails(AddUsernamePassword{"Ad\u200Ea", "bob@example.org", "secret"}), ErrorCode::InvalidParams);
    // The lookup evens names out as well, so a lookalike spelling leads to the one account that
    // can have the name.
    EXPECT_EQ(bob.Call(GetAccountInfo{.TitleDisplayName = "Lady \u0391da"}).AccountInfo->PlayFabId, ada.id);

    // A name of its own is kept as it was typed.
    const std::string own = "\uFF2C\uFF41dy  Adam";
    // Typed with full-width letters and two spaces, the name comes back unchanged, yet it blocks
    // "Lady Adam" below. The text that is shown and the key that is compared are separate.
    bob.Call(UpdateUserTitleDisplayName{own});
    EXPECT_EQ(bob.Call(GetPlayerProfile{}).DisplayName, own);
    EXPECT_EQ(ada.Fails(UpdateUserTitleDisplayName{"Lady Adam"}), ErrorCode::NameNotAvailable);
    EXPECT_EQ(ada.Call(GetPlayerProfile{}).DisplayName, "Lady Ada");
}

TEST_F(Accounts, FailedLoginsAreSlowedWhereTheyFailedAndKeepNoOwnerOut) {
    NewPlayer().Call(kAda);
    const LoginWithEmailAddress guess{kAda.Email, "guess"};
    TestClient guesser = Connect("10.6.6.1");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(guesser.Fails(guess), ErrorCode::WrongCredentials);
    // The right password gets the same answer during the wait, so a guesser does not learn that it
    // was right.
    EXPECT_EQ(guesser.Fails(kAdaLogin), ErrorCode::TooManyRequests);
    clock.Advance(1s);
    // The fifth failure costs a wait of one second and this sixth one a wait of two. That is why
    // the try one second later is refused and the one after two seconds is heard. The refused try
    // in between does not lengthen the wait.
    EXPECT_EQ(guesser.Fails(guess), ErrorCode::WrongCredentials);
    clock.Advance(1s);
    EXPECT_EQ(guesser.Fails(guess), ErrorCode::TooManyRequests);
    clock.Advance(1s);
    EXPECT_EQ(guesser.Fails(guess), ErrorCode::WrongCredentials);
    // A failure each time that the longest wait is over keeps the account waiting, but only for the guesser.
    for (int i = 0; i < 10; ++i) {
        // Seven guesses have failed before this loop and seventeen by its end. Doubling without a
        // limit would ask for 512 seconds after the fourteenth, and the next guess would then be
        // refused instead of heard.
        clock.Advance(256s);
        EXPECT_EQ(guesser.Fails(guess), ErrorCode::WrongCredentials);
    }
    EXPECT_EQ(guesser.Fails(guess), ErrorCode::TooManyRequests);
    TestClient stranger = Connect("10.1.0.1");
    // An address that is new to the account still gets one try. After so many failures on the
    // account, that one miss is enough to make it wait, where the guesser had five at first.
    EXPECT_EQ(stranger.Fails(guess), ErrorCode::WrongCredentials);
    EXPECT_EQ(stranger.Fails(kAdaLogin), ErrorCode::TooManyRequests);
    // Connects from the default address, the one that Ada registered from, and no guess has failed
    // there. The owner therefore gets in at once while the account is under attack elsewhere.
    TestClient game = Connect();
    EXPECT_EQ(game.Fails(kAdaLogin), std::nullopt);

    TestClient scanner = Connect("10.6.6.6");
    // No account is named here, so this limit belongs to the address. The single results are
    // ignored; what counts is that the last of the sixty is turned away.
    for (int i = 0; i < 60; ++i) scanner.Fails(LoginWithCustomID{.CustomId = std::to_string(i)});
    EXPECT_EQ(scanner.lastError.httpStatus, 429);
    EXPECT_EQ(game.Fails(LoginWithCustomID{.CustomId = "device"}), std::nullopt);
}

TEST_F(Accounts, AnAddressMakesOnlySoManyAccountsAndThenAFewAnHour) {
    // Each call is a new client, so whatever is counted must be counted by address and not by
    // connection.
    const auto make = [&](const std::string& address, const std::string& device) {
        return Connect(address).Fails(LoginWithCustomID{.CustomId = device, .CreateAccount = true});
    };
    // Stops at the first refusal, because the checks below mean something only once all thirty
    // accounts exist.
    for (int i = 0; i < 30; ++i) ASSERT_EQ(make("10.0.0.1", std::to_string(i)), std::nullopt) << i;
    EXPECT_EQ(make("10.0.0.1", "more"), ErrorCode::TooManyRequests);
    EXPECT_EQ(make("10.0.0.1", "0"), std::nullopt);  // The accounts that it has made still sign in.
    EXPECT_EQ(make("10.0.0.2", "more"), std::nullopt);
    clock.Advance(5min);  // The refused attempt is owed too.
    EXPECT_EQ(make("10.0.0.1", "later"), std::nullopt);
    // No time has passed since "later", so the five minutes paid for one account and not for two.
    EXPECT_EQ(make("10.0.0.1", "too soon"), ErrorCode::TooManyRequests);
}

TEST_F(Accounts, TicketsExpireUnlessUsedAndAccessTokensAreGoodOnceForAMinute) {
    TestClient game = NewPlayer();
    // Refers into the running backend, so this test must not call Restart while it uses it.
    AccessTokens& tokens = backend->GetWorld().accessTokens;
    const std::string used = game.Call(GetAccessToken{}).Token;
    // Drawn before the first token is redeemed, which shows that a new token does not void an
    // earlier one.
    const std::string late = game.Call(GetAccessToken{}).Token;
    EXPECT_EQ(tokens.Redeem(used), game.id);
    EXPECT_EQ(tokens.Redeem(used), std::nullopt);
    // Advances by exactly the lifetime, so a token is already dead at its limit and not just past
    // it.
    clock.Advance(AccessTokens::kLifetime);
    EXPECT_EQ(tokens.Redeem(late), std::nullopt);

    for (int i = 0; i < 2; ++i) {
        // Two of these steps together outlast one lifetime. The second call can succeed only
        // because the first one renewed the ticket.
        clock.Advance(kSessionLifetime - 1h);
        EXPECT_EQ(game.Fails(GetPlayerProfile{}), std::nullopt);
    }
    clock.Advance(kSessionLifetime);
    EXPECT_EQ(game.Fails(GetPlayerProfile{}), ErrorCode::NotSignedIn);
}

TEST_F(Accounts, OnlyLoginAndRecoveryWorkWithoutATicket) {
    // Enough for every request to pass its own checks.
    const std::string body =
        R"({"CustomId":"a","AndroidDeviceId":"a","IdentityToken":"a","Username":"abc","Email":"a@b",
        "Password":"secret","EmailAddress":"a@b","DisplayName":"abc","DeviceToken":"a","Data":{},"StatisticName":"Wins",
        "FunctionName":"Init","ContainerItemInstanceId":"1","Items":[],"OrderId":"a","ProviderName":"a","Currency":"GO",
        "Code":"a"})";
    std::vector<std::string_view> open;
    // Walks the real table of routes, so a request that is added later is checked without a change
    // here: it must either demand a ticket or be named in the list below.
    for (const auto& [name, handler] : backend->GetRoutes().handlers) {
        // Only 401 counts as closed. A request that looks at the forged ticket too late and fails
        // for another reason is listed as open.
        if (backend->Handle({std::string(name), "forged", body}).status != 401) open.push_back(name);
    }
    EXPECT_THAT(open, UnorderedElementsAre("LoginWithCustomID", "LoginWithAndroidDeviceID", "LoginWithApple",
                                           "LoginWithEmailAddress", "SendAccountRecoveryEmail", "ResetPassword",
                                           "GetTournamentServiceInfo"));
}

TEST_F(Accounts, TheRecoveryMailResetsThePasswordOnceAndSignsEverybodyOut) {
    TestClient old = NewPlayer();
    old.Call(kAda);
    TestClient game = Connect();
    // The answer does not tell whether anybody has that address.
    EXPECT_EQ(game.Fails(SendAccountRecoveryEmail{"nobody@example.org"}), std::nullopt);
    // The mail is written by work that runs later, so that has to finish before the outbox is
    // read. "/recover#" is nine characters long, so the code starts nine after the match and runs
    // for 64. Both callers rely on the first file in the list being the mail just sent.
    const auto requestCode = [&] {
        game.Call(SendAccountRecoveryEmail{kAda.Email});
        backend->GetWorld().later.Finish();
        const std::string mail = ReadTextFile(ListFiles(folder / "outbox", ".eml").at(0));
        EXPECT_THAT(mail, StartsWith("To: ada@example.org\n"));
        return mail.substr(mail.find("/recover#") + 9, 64);
    };
    const std::string stale = requestCode();
    clock.Advance(1h);
    // A code is dead after exactly an hour, and the answer is the same as for one that has been
    // used.
    EXPECT_EQ(game.Fails(ResetPassword{stale, "new password"}), ErrorCode::NotFound);

    const std::string code = requestCode();
    // This client never signed in; holding the code is all that a reset needs.
    game.Call(ResetPassword{code, "new password"});
    EXPECT_EQ(game.Fails(ResetPassword{code, "stolen again"}), ErrorCode::NotFound);
    // The old client did nothing wrong, but a reset ends the sessions that were open before it.
    EXPECT_EQ(old.Fails(GetPlayerProfile{}), ErrorCode::NotSignedIn);
    EXPECT_EQ(game.Fails(kAdaLogin), ErrorCode::WrongCredentials);
    EXPECT_EQ(game.Call(LoginWithEmailAddress{kAda.Email, "new password"}).PlayFabId, old.id);
}

// Whoever knows a player's address may ask for a mail to it now and then; the code that its owner was mailed still
// works, and only the latest few are ever live.
TEST_F(Accounts, ARecoveryRequestVoidsNoCodeOfTheFewMailedBefore) {
    NewPlayer().Call(kAda);
    TestClient game = Connect();
    std::vector<std::string> codes;
    for (int request = 0; request < 6; ++request) {
        // Six requests 61 seconds apart leave the first code 305 seconds old at the end, far from
        // its hour. When it fails below, that is because newer codes pushed it out and not because
        // of its age.
        clock.Advance(61s);
        game.Call(SendAccountRecoveryEmail{kAda.Email});
        backend->GetWorld().later.Finish();
        const std::string mail = ReadTextFile(ListFiles(folder / "outbox", ".eml").at(0));
        codes.push_back(mail.substr(mail.find("/recover#") + 9, 64));
    }
    EXPECT_EQ(game.Fails(ResetPassword{codes.front(), "new password"}), ErrorCode::NotFound) << "one too many";
    // The oldest of the five codes that are still live, which shows that the later requests did
    // not void it.
    EXPECT_EQ(game.Fails(ResetPassword{codes.at(1), "new password"}), std::nullopt);
    EXPECT_EQ(game.Fails(ResetPassword{codes.back(), "stolen again"}), ErrorCode::NotFound) << "a reset voids them all";
    EXPECT_FALSE(game.Call(LoginWithEmailAddress{kAda.Email, "new password"}).PlayFabId.empty());
}

TEST_F(Accounts, NoSecretIsStoredOrLogged) {
    const LogCapture log;
    TestClient game = NewPlayer("my-secret-device");
    game.Call(kAda);
    // The wrong password contains the right one, so the search below would also find a failed
    // guess that had been logged.
    game.Fails(LoginWithEmailAddress{kAda.Email, "nearly correct horse"});
    const std::string ticket = game.Call(kAdaLogin).SessionTicket;
    const std::string token = game.Call(GetAccessToken{}).Token;
    // Closes the database before its file is read, as recent writes could otherwise still be
    // missing from it. The clients call through this backend and cannot be used from here on.
    backend.reset();

    const std::string written = ReadTextFile(folder / "server.sqlite") + fmt::to_string(fmt::join(log.Texts(), ""));
    // Proves that the search sees real data: the address and the password hash must be found.
    // Without this, the checks below would pass on an empty text.
    EXPECT_TRUE(Contains(written, kAda.Email) && Contains(written, "scrypt$"));
    for (const std::string& secret : {std::string("my-secret-device"), kAda.Password, ticket, token}) {
        EXPECT_FALSE(Contains(written, secret)) << secret;
    }
}

TEST_F(Accounts, OthersSeeOnlyWhatIsPublicAndCanWriteNothing) {
    TestClient ada = NewPlayer("a");
    TestClient bob = NewPlayer("b");
    ada.Call(kAda);
    backend->MakeDeveloper("Ada");
    ada.Call(UpdateUserData{{{"PlayerCharacter", "look"}}, UserDataPermission::Public});
    // Sent without a permission, so this entry has to stay hidden from Bob, unlike the public one
    // above.
    ada.Call(UpdateUserData{{{"SelectedAbilites", "pair"}}});

    EXPECT_THAT(bob.Call(GetUserData{ada.id}).Data, ElementsAre(Pair("PlayerCharacter", "look")));
    EXPECT_THAT(bob.Call(GetUserReadOnlyData{ada.id}).Data, ElementsAre(Key("playerProgress")));
    // Shows that the "dev" entry exists, so its absence from what Bob was sent above means that it
    // was withheld.
    EXPECT_THAT(ada.Call(GetUserReadOnlyData{.Keys = {"dev"}}).Data, ElementsAre(Key("dev")));
    EXPECT_EQ(bob.Fails(GetPlayerTags{ada.id}), ErrorCode::Forbidden);
    EXPECT_EQ(bob.Call(GetAccountInfo{.Username = "Ada"}).AccountInfo->Email, std::nullopt);
    EXPECT_EQ(ada.Call(GetPlayerCombinedInfo{}).AccountInfo->Email, kAda.Email);

    const std::string ticket = bob.Call(LoginWithCustomID{.CustomId = "b"}).SessionTicket;
    // Written by hand to name Ada as the target with Bob's ticket. The request is answered with
    // 200, but it must not reach her data.
    const std::string forged = R"({"PlayFabId":")" + ada.id + R"(","Data":{"PlayerCharacter":"x","dev":"1"}})";
    EXPECT_EQ(backend->Handle({"UpdateUserData", ticket, forged}).status, 200);
    EXPECT_EQ(ada.Call(GetUserData{}).Data.at("PlayerCharacter"), "look");
    for (const char* function : {"AddItemToPlayerInventory", "resetPlayerProgress", "removeBodyPartsFromInventory"}) {
        EXPECT_EQ(bob.Refuses(function, With("itemID", "Hat01")), ErrorCode::Forbidden) << function;
        EXPECT_EQ(ada.Refuses(function, With("itemID", "Hat01")), std::nullopt) << function;
    }
    // The loop adds the hat first and then resets and removes, so none may be left, while the head
    // must still be there after the same three calls.
    EXPECT_EQ(ada.Count("Hat01"), 0);
    EXPECT_EQ(ada.Count("Head01"), 1);
}

TEST_F(Accounts, AWriteThatIsOverALimitChangesNothing) {
    TestClient game = NewPlayer();
    // "a" would fit by itself, but the request is refused whole, so the data has to stay empty.
    EXPECT_EQ(game.Fails(UpdateUserData{{{"a", "fits"}, {"b", std::string(20'000, 'x')}}}), ErrorCode::TooLarge);
    EXPECT_THAT(game.Call(GetUserData{}).Data, IsEmpty());
    // Sends forty different keys, one to a request. The account had none before, so 32 are kept
    // and the other eight turned away.
    for (int i = 0; i < 40; ++i) game.Fails(UpdateUserData{{{std::to_string(i), "x"}}});
    EXPECT_THAT(game.Call(GetUserData{}).Data, SizeIs(32));
}

TEST_F(Accounts, TagsAndBadgesAreKept) {
    TestClient game = NewPlayer();
    const auto hasTag = [&] { return game.Call(ExecuteCloudScript{"CheckIfPlayerHasTag", "Push"}).ResultText(); };
    game.Run("AddPlayerTagFromClient", "Push");
    // Added twice on purpose: the tag must be listed once, and a single removal must clear it.
    game.Run("AddPlayerTagFromClient", "Push");
    EXPECT_THAT(game.Call(GetPlayerTags{game.id}).Tags, ElementsAre("Push"));
    EXPECT_EQ(hasTag(), "True");
    game.Run("RemovePlayerTagFromClient", "Push");
    EXPECT_EQ(hasTag(), "False");

    game.Run("SyncNotifications",
             With("updatedNotifications", WriteJson(AllNotifications{.newsWithNotification = {"news"}})));
    EXPECT_THAT(game.Run<AllNotifications>("GetNotifications").newsWithNotification, ElementsAre("news"));
}

TEST_F(Accounts, MalformedRequestsAreRefusedWithTheReason) {
    // A valid ticket, so that the cases fail for their name or body and not for a missing login.
    const std::string ticket = Connect().Call(LoginWithCustomID{.CustomId = "a", .CreateAccount = true}).SessionTicket;
    // Each row gives the request, its body, the status and a part of the message that points at
    // the fault, such as "Keys[0]" for the first element. The oversized body is one byte over the
    // limit. In the last row the outer JSON is sound and the text inside "request" is cut short.
    const std::tuple<std::string, std::string, int, std::string> cases[] = {
        {"Nonsense", "{}", 404, "no such request"},
        {"GetUserData", "{\"Keys\":", 400, "GetUserData"},
        {"GetUserData", R"({"Keys":[1]})", 400, "Keys[0]"},
        {"GetUserData", std::string(1000, '['), 400, "nested"},
        {"GetUserData", std::string(kMaxRequestBytes + 1, ' '), 413, "too large"},
        {"LoginWithCustomID", "{}", 400, "CustomId"},
        {"LoginWithCustomID", R"({"CustomId":"a","TitleId":"OTHER"})", 403, "another title"},
        {"ExecuteCloudScript", R"({"FunctionName":"Nonsense"})", 404, "no such function"},
        {"ExecuteCloudScript", R"({"FunctionName":"RedeemSeasonReward"})", 400, "lacks \"id\""},
        {"ExecuteCloudScript", R"({"FunctionName":"UpgradeAbility","FunctionParameter":{"request":"{"}})", 400,
         "request"},
    };
    for (const auto& [name, body, status, reason] : cases) {
        const BackendReply reply = backend->Handle({name, ticket, body});
        EXPECT_EQ(reply.status, status) << reason;
        EXPECT_THAT(ReadJson<BackendError>(reply.body).message, HasSubstr(reason));
    }
}

}  // namespace
}  // namespace fizzwick::server
