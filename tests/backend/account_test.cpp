/*
 * Plays through the life of an account as a player would, by clicking and typing in the assembled
 * game: registering, logging in and out, playing offline, resetting a password, signing in with
 * Apple and receiving push messages. The helpers go through the forms and leave the outcome to the
 * caller, which then looks at the screen, the gateway's profile or the calls that were made. A
 * change of device is played by deleting the files that identify it while the server's data stays.
 * Chosen backend calls are made to fail to see what the player is left with.
 */
#include <thread>

#include "backend/gateway_test.h"
#include "backend/integrations/platforms/push_messaging.h"
#include "framework/records/consent.h"
#include "match/session/local_runtime_player_manager.h"

namespace fizzwick {
namespace {

using namespace testing;

class Account : public GatewayTest {
protected:
    void Fill(std::string_view field, std::string_view text) {
        game.Click(field);
        // Selects what the field already holds, so that the typing replaces it. Without this a
        // second try would add to the first.
        game.PressKeys({Key::LeftControl, Key::A});
        game.Type(text);
    }

    /// On a phone, where a first sign-in with Apple asks for a name: until its form has settled.
    void SignInWithANewAppleAccount() {
        game.Options().host.platform = Platform::IPhonePlayer;
        game.Consent();
        Gateway().SignInWithAppleId();
        game.Wait("UsernamePopUp");
        game.Run(1.5);
    }

    void OpenAccountPage() {
        game.Click("Corner/Settings");
        game.Click("\"Account\"");
        game.Wait("SettingsAccount");
    }

    void Register(std::string_view name) {
        OpenAccountPage();
        game.Click("RegisterIdButton");
        game.Wait("Register");
        Fill("UserNameInput", name);
        Fill("EmailInput", "ada@example.org");
        Fill("PasswordInput", "difference");
        // Does not wait for the answer, since some callers expect a success that closes the form
        // and others a failure that leaves it open.
        game.Click("RegisterButton");
    }

    /// Leaves the account on the server, with a loadout to know it by, and goes to a device that has never played.
    void RegisterAndChangeDevice() {
        OpenMainMenu();
        Register("Ada");
        // The account has to be complete before the loadout is changed, as the loadout is what
        // later proves which account was loaded.
        game.Gone("Register");
        Gateway().Abilities.AbilityA = "stun-ability";
        Gateway().SetPlayerSelectedAbilites();
        Settle();
        // The server keeps its data below this same folder. Only the two files that make the
        // device known are removed, so the account lives on while the device looks new.
        const std::filesystem::path folder = game.GetHost().DataFolder();
        game.Stop();
        for (const char* file : {"device_id", "preferences.json"}) std::filesystem::remove(folder / file);
    }

    void LogIn(std::string_view password) {
        game.Wait("Login");
        Fill("EmailInput", "ada@example.org");
        // Tab has to move the focus from the address to the password, and Return has to send the
        // form, so each login tests the keys too.
        game.PressKey(Key::Tab);
        game.Type(password);
        game.PressKey(Key::Return);
    }

    void LogOut() {
        game.Click("LogoutButton");
        game.Click("\"Yes\"");
        game.Wait("StartScreen");
        // Logging out also takes back the consent, which is why a test that goes on online gives
        // it again.
        EXPECT_EQ(StoredConsent(), Consent::None);
    }
};

TEST_F(Account, ARegisteredPlayerCanSwitchPushOffAndLogOutForANewAccount) {
    OpenMainMenu();
    Register("Ada");
    game.Gone("SettingsAccount");
    game.Expect("Ada");
    OpenAccountPage();
    game.ExpectAbsent("Log in");
    game.Click("PushNotificationToggle");
    game.Expect("Push messages are off");

    Restart();
    OpenAccountPage();
    game.Expect("Push messages are off");
    const std::string id = Gateway().Profile.PlayfabID;
    LogOut();
    game.Consent();
    game.Click("Buttons/StartButton");
    // Waits for a different id and not only for a sign-in, because the profile may still show the
    // account that was left.
    ASSERT_TRUE(game.RunUntil([&] { return Gateway().Profile.PlayfabID != id && Gateway().PlayerInitialized(); }, 90));
    game.Gone("Loading");
    EXPECT_TRUE(Gateway().Profile.PlayerNotRegistered());
}

// The local player of the account that was left stands in the way of the offline one.
TEST_F(Account, AfterALogOutTheOfflineStartHasItsOwnLocalPlayer) {
    OpenMainMenu();
    Register("Ada");
    game.Gone("SettingsAccount");
    OpenAccountPage();
    LogOut();
    game.StartOffline();
    game.GetApp();
    // Exactly one player may remain. If the old one were still there, the list would hold two or
    // the first would bear the wrong name.
    EXPECT_THAT(LocalRuntimePlayerManager::Instance()->Players, SizeIs(1));
    EXPECT_EQ(LocalRuntimePlayerManager::Instance()->GetFirstPlayer()->BotName, "Player");
}

TEST_F(Account, OfflineThePageOffersNothingThatNeedsTheServer) {
    game.StartOffline();
    OpenAccountPage();
    game.Expect("Player");
    game.Expect("You are playing offline");
    Node& page = *FindNode("UI/SettingsAccount/Container/Body");
    for (const char* online : {"LogoutButton", "RegisterIdButton", "LoginIdButton", "PushNotificationGroup"}) {
        // Asks about the whole chain of parents, so an item also counts as hidden when the group
        // around it is switched off.
        EXPECT_FALSE(page.FindBelow(online)->ActiveInHierarchy()) << online;
    }
    Settle();
}

TEST_F(Account, LoggingInMovesADeviceOntoTheAccount) {
    RegisterAndChangeDevice();
    game.Consent();
    game.Click("Others/LoginButton");
    // A failed login is logged as an error, which would end the run if it were not allowed
    // beforehand.
    game.Allow("Player Login failed");
    LogIn("wrong one");
    game.Expect("Player Login failed");
    game.Click("\"Okay\"");
    // The refused password must be gone, or the player would type the right one after it.
    EXPECT_EQ(FindNode("UI/Login/Container/Card/PasswordInput")->Get<InputField>()->Text(), "");

    LogIn("difference");
    game.Wait("Main");
    // After the restart nobody logs in by hand, so the name and the loadout show that the device
    // itself now belongs to the account.
    Restart();
    EXPECT_EQ(Gateway().Profile.DisplayName(), "Ada");
    EXPECT_EQ(Gateway().Abilities.AbilityA, "stun-ability");
}

TEST_F(Account, AFailedLinkStillLoadsTheAccountThatIsSignedIn) {
    RegisterAndChangeDevice();
    OpenMainMenu();
    // Kept to ask for the guest's data later, when another account is signed in.
    const std::string guest = Gateway().Profile.PlayfabID;
    game.Allow("Player Registration failed");
    // The name is new but the address is the one Ada registered with, so the server refuses it.
    Register("Lovelace");
    game.Expect("Player Registration failed");
    game.Click("\"Okay\"");
    game.Click("Register/Container/Header/Back");

    Fail("LinkCustomID");
    game.Click("LoginIdButton");
    LogIn("difference");
    game.Expect("customID linking failed");
    game.Run(1);
    // The login itself worked and only tying it to the device failed, so the account's loadout
    // must be there all the same.
    EXPECT_EQ(Gateway().Abilities.AbilityA, "stun-ability");

    // An answer about the former account that comes in now must not overwrite the loadout of the
    // present one.
    Gateway().GetPlayerData(guest);
    Settle();
    EXPECT_EQ(Gateway().Abilities.AbilityA, "stun-ability") << "the former account is now another player";
}

TEST_F(Account, AFailedContactAddressLeavesTheFormUsable) {
    OpenMainMenu();
    // This call comes on top of the registration. Its failure is only logged, and the way back out
    // of the form must still work.
    Fail("AddOrUpdateContactEmail");
    Register("Ada");
    game.ExpectLogged("add mail failed");
    game.Click("Register/Container/Header/Back");
    game.Gone("Register");
}

TEST_F(Account, EachShowingOfTheResetFormAllowsOneRequest) {
    RegisterAndChangeDevice();
    game.Consent();
    game.Click("Others/LoginButton");
    const auto request = [&](std::string_view feedback, std::string_view other) {
        game.Click("ForgotPassword");
        game.Wait("PasswordReset");
        Fill("PasswordReset/Container/Card/EmailInput", "ada@example.org");
        game.PressKey(Key::Return);  // The login form underneath must not hear it.
        game.Expect(feedback);
        // The button must be gone once an answer is shown, whether it went well or not, so a
        // second request needs the form to be opened again.
        EXPECT_FALSE(game.Shows(other) || game.Shows("Send link"));
        game.Click("PasswordReset/Container/Header/Back");
        game.Gone("PasswordReset");
    };
    Fail("SendAccountRecoveryEmail");
    request("did not work", "inbox");
    // Takes back the failure that was set up, so the second request reaches the real server.
    replies.clear();
    request("inbox", "did not work");
    // The server writes the mail after its answer.
    const std::filesystem::path outbox = game.GetHost().DataFolder() / "server/outbox";
    const auto written = [&] { return std::filesystem::exists(outbox) && !std::filesystem::is_empty(outbox); };
    // Waits in real time, up to 5000 steps of a millisecond, because running frames would not
    // hurry the writing of the file.
    for (int wait = 0; wait < 5000 && !written(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(written());
}

// Once the typing has ended, a pad's back button answers "Maybe later", as it answers a box with no.
TEST_F(Account, TheBackKeyPutsTheNameOfANewAppleAccountOff) {
    SignInWithANewAppleAccount();
    game.PressPad(1, PadControl::Action2);  // It ends the typing in the field, which has the focus.
    game.Run(0.5);
    ASSERT_TRUE(game.IsShown("UsernamePopUp"));
    game.PressPad(1, PadControl::Action2);
    game.Gone("UsernamePopUp");
    EXPECT_TRUE(game.IsShown("Customizing"));
}

TEST_F(Account, ANewAppleAccountIsAskedForAName) {
    SignInWithANewAppleAccount();
    game.Allow("Could not update the display name");
    // Two letters are too few. The form has to stay open after the refusal, or the second name
    // could not be filled in.
    Fill("NameInput", "Al");
    game.Click("SendButton");
    game.Run(1);
    Fill("NameInput", "Alan");
    game.Click("SendButton");
    game.Gone("UsernamePopUp");

    Restart();
    EXPECT_EQ(Gateway().Profile.DisplayName(), "Alan");
    OpenAccountPage();
    LogOut();
    // Logging out forgets the token on the device but leaves the Apple sign-in tied to the
    // account.
    EXPECT_THAT(calls, Not(testing::Contains("UnlinkApple")));
    EXPECT_FALSE(game.GetHost().Credentials().Has("AppleIdToken"));
}

TEST_F(Account, OnlyAndroidRegistersForPushOnceItHasBothTokenAndLogin) {
    for (const Platform platform : {Platform::Android, Platform::Linux}) {
        // The platform is an option of the host, so it is changed while the game is stopped and
        // holds from the next start.
        game.Stop();
        game.Options().host.platform = platform;
        calls.clear();
        game.Consent();
        // The token comes before the sign-in here, so it has to be remembered until there is a
        // login to register it with.
        AppState<PushMessaging>().TokenReceived.Raise("token");
        game.SignIn();
        EXPECT_EQ(std::ranges::count(calls, "AndroidDevicePushNotificationRegistration"),
                  platform == Platform::Android);
    }
    // The loop ends on Linux, so a message is taken in and written out even where nothing was
    // registered.
    AppState<PushMessaging>().MessageReceived.Raise({"server", {{"k", "v"}}, {{"Hi", "There"}}});
    EXPECT_EQ(Gateway().lastMsg, "DATA: {\"k\":\"v\"}\nTITLE: Hi\nBODY: There\n");
}

}  // namespace
}  // namespace fizzwick
