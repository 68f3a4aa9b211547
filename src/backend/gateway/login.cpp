// Signing in and out, and turning a device's account into one with an e-mail address.

#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/integrations/partner/pelvaro_manager.h"
#include "backend/integrations/platforms/sign_in_with_apple.h"
#include "backend/play_fab_manager.h"
#include "base/crypto.h"
#include "engine/host.h"
#include "framework/framework.h"
#include "framework/records/consent.h"

namespace fizzwick {
namespace {

using services::BackendError;
using services::LoginResult;

// Chooses how a device signs in, keeps the resulting session in Profile, and undoes the link again
// at logout. The device, Apple and partner sign-ins end in LoginDoneHandling or
// LoginErrorHandling, of which the first stores the ids and starts Init. The e-mail login stores
// its session itself and runs Init once the attempt to link the device is over. The stored Apple
// token steers both SilentLoginPlayer and LogoutPlayer, so it must be written before the one and
// removed at the end of the other.
constexpr std::string_view kAppleTokenKey = "AppleIdToken";
constexpr int kRefused = 400;
// RegisterQuilloId waits this long before it fetches the inventory again.
constexpr float kSecondsUntilRegistrationGift = 4;

bool IsOn(Platform platform) {
    return Host::Current().GetPlatform() == platform;
}

// The stored token is what marks a device as signed in with Apple. Without one an iPhone falls
// through to the custom id, at login and at logout alike.
bool SignsInWithApple() {
    return IsOn(Platform::IPhonePlayer) && Host::Current().Credentials().Has(kAppleTokenKey);
}

// PelvaroLogin sends this as the custom id, so a changed prefix would lead to different accounts.
std::string PartnerIdentity() {
    return "PLV_" + PelvaroManager::Instance()->PelvaroPlayerData.PlvProfileId;
}

// Shared end of the logout paths. Consent is dropped before the event, so listeners already find
// it gone, and the caller's callback comes last.
void FinishLogout(const Callback<>& callback) {
    ForgetConsent();
    PlayFabManager::Instance()->OnLoggedOut.Raise();
    callback();
}

}  // namespace

// The raw identifier is what the sign-in requests send, so only its hash is given out here. The
// prefix is part of the hashed text: the same device or partner profile gives the same value each
// time, but not the plain hash of its id.
std::string PlayFabManager::PublicDeviceIdentifier() {
    return Sha256Hex("presence:" +
                     (PelvaroManager::Instance()->Pelvaro ? PartnerIdentity() : Host::Current().DeviceId()));
}

void PlayFabManager::SignIn(bool forceCreate) {
    PelvaroManager::Instance()->Pelvaro ? PelvaroLogin(forceCreate) : SilentLoginPlayer(forceCreate);
}

// Credentials go first, so that the new sign-in does not run on the old ones. Passing false means
// that a device or partner login does not ask for a new account.
void PlayFabManager::Reconnect() {
    Client().ForgetCredentials();
    SignIn(false);
}

// Common route for the device and Apple logins: success differs by caller, failure goes to
// LoginErrorHandling.
void PlayFabManager::LoginWithDevice(const auto& request, Handler<LoginResult> onResult) {
    Send(request, std::move(onResult), [this](const auto& error) { LoginErrorHandling(error); }, Counted::No);
}

void PlayFabManager::SilentLoginPlayer(bool forceCreate) {
    LogInfo("[PLAYFAB] SilentLoginPlayer - Create Account: {}", forceCreate ? "True" : "False");
    // Empties the ids, ticket and name of the previous account before the request, so that none of
    // them stand while the answer is awaited.
    Profile = {};
    Host& host = Host::Current();
    if (IsOn(Platform::Android)) {
        LoginWithDevice(services::LoginWithAndroidDeviceID{titleId_, host.DeviceId(), forceCreate},
                        [this](const LoginResult& result) {
                            LogInfo("PlayFab: login successful");
                            // Must be set before RegisterForPush, which returns at once while this
                            // id is empty. If the push token has not come yet, its arrival calls
                            // RegisterForPush again.
                            playFabId_ = result.PlayFabId;
                            RegisterForPush();
                            LoginDoneHandling(result);
                        });
    } else if (SignsInWithApple()) {
        LoginWithApple(host.Credentials().GetText(kAppleTokenKey));
    } else {
        LogInfo("[PLAYFAB] CustomID Login via playfab account");
        LoginWithDevice(services::LoginWithCustomID{titleId_, host.DeviceId(), forceCreate},
                        [this](const LoginResult& result) { LoginDoneHandling(result); });
    }
}

void PlayFabManager::LoginWithApple(const std::string& identityToken) {
    // CreateAccount is fixed to true here, so the forceCreate given to SilentLoginPlayer has no
    // effect on an Apple login.
    const services::LoginWithApple login{.TitleId = titleId_, .IdentityToken = identityToken, .CreateAccount = true};
    LoginWithDevice(login, [this, identityToken](const LoginResult& result) {
        // Comes first, so that the profile holds the new ids before anyone is asked for a name.
        // For a new account it also sends the account creation event, and the registration event
        // below follows as a second one.
        LoginDoneHandling(result);
        if (result.NewlyCreated) {
            OnNameWanted.Raise();
            AnalyticsEventManager::Instance()->SendEvent(RegisterEvent(Host::Current().PlatformName(), "Apple", 1));
        } else {
            Send(services::LinkApple{.IdentityToken = identityToken, .ForceLink = true}, {},
                 Reporting("iOS linking failed", Notice::BoxInPlaceOfLoading), Counted::No);
        }
    });
}

void PlayFabManager::PelvaroLogin(bool forceCreate) {
    LogInfo("Pelvaro Login Start");
    Profile = {};
    const auto succeeded = [this](const LoginResult& result) {
        LogInfo("Pelvaro Login Success");
        LoginDoneHandling(result);
    };
    const auto failed = [this](const BackendError& error) {
        LogInfo("Pelvaro Login Failed");
        LoginErrorHandling(error);
    };
    // The partner profile takes the place of the device id, so the account follows the partner's
    // player from device to device.
    Send(services::LoginWithCustomID{titleId_, PartnerIdentity(), forceCreate}, succeeded, failed, Counted::No);
}

void PlayFabManager::LoginDoneHandling(const LoginResult& result) {
    // Read from the login answer, because nothing later tells a fresh account from an old one. The
    // partner counts as a platform of its own in the event, whatever device it runs on.
    if (result.NewlyCreated) {
        const std::string platform = PelvaroManager::Instance()->Pelvaro ? "Pelvaro" : Host::Current().PlatformName();
        AnalyticsEventManager::Instance()->SendEvent(CreateAccountEvent(platform));
    }
    // Both values must be in place before Init. GetPlayerTags, for one, sends the id stored here.
    Profile.PlayfabID = result.PlayFabId;
    Profile.SessionTicket = result.SessionTicket;
    Init(result.NewlyCreated);
}

// Whatever went wrong, the start screen is the way on: to a new account, another try or the offline start.
void PlayFabManager::LoginErrorHandling(const BackendError& error) {
    LogInfo("{}", error.Report());
    // Status 400 drops the consent, shows no message and raises the event with false. Another
    // status, such as 503, keeps the consent, shows the message and raises it with true.
    const bool refused = error.httpStatus == kRefused;
    if (refused) {
        ForgetConsent();
    } else {
        GenerateErrorMessage("Login failed", error);
    }
    OnSignInFailed.Raise(!refused);
}

// Runs in two requests, one after the other: user name and password first, then the contact
// address. The callback runs only when both have succeeded. The handlers copy the texts, because
// the references given here may be gone by the time an answer arrives.
void PlayFabManager::RegisterQuilloId(const std::string& username, const std::string& email,
                                      const std::string& password, const Callback<>& registerCallback) {
    const auto mailAdded = [=, this](const auto&) {
        SetDisplayName(username);
        // The timer entry is bound to this object as its owner, and the inventory is read when it
        // fires, not when it is added.
        SceneTimer::Instance()->Add(kSecondsUntilRegistrationGift, {this, [this] { GetPlayerInventory(); }});
        AnalyticsEventManager::Instance()->SendEvent(RegisterEvent(Host::Current().PlatformName(), "QuilloId", 0));
        registerCallback();
    };
    // By now the user name and password are already registered; only the contact address is
    // lacking. The loading display is ended by hand here, whereas the first request leaves that to
    // its notice.
    const auto mailFailed = [this](const BackendError& error) {
        GenerateErrorMessage("add mail failed", error);
        OnLoadingOver.Raise();
    };
    const auto registered = [=, this](const services::AddUsernamePasswordResult& result) {
        LogInfo("[PlayFab] Registered mail and password {}", WriteJson(result));
        Send(services::AddOrUpdateContactEmail{email}, mailAdded, mailFailed, Counted::No);
    };
    Send(services::AddUsernamePassword{username, email, password}, registered,
         Reporting("Player Registration failed", Notice::BoxInPlaceOfLoading), Counted::No);
}

// Moves the device to an existing account: log in, store the session, link the device, then load.
// The order matters, as the link has to be made in the new account's session. A failed login
// leaves Profile as it was.
void PlayFabManager::LoginWithQuilloId(const std::string& email, const std::string& password,
                                       const Callback<>& loggedInCallback) {
    // Linked or not, the session is the new account's now, and the old one's records must not be saved over it.
    const auto load = [this, loggedInCallback](bool linked) {
        Init(false);
        if (linked) loggedInCallback();
    };
    const auto loggedIn = [this, load](const LoginResult& result) {
        // A copy without the session ticket is what gets logged, as the ticket stands for the
        // player's session. The full result is still used below.
        LoginResult withoutTicket = result;
        withoutTicket.SessionTicket.clear();
        LogInfo("[PlayFab] logged in with mail and password {}", WriteJson(withoutTicket));
        Profile.PlayfabID = result.PlayFabId;
        Profile.SessionTicket = result.SessionTicket;
        Profile.TreatmentVariables = result.TreatmentVariables;
        for (const auto& [name, value] : Profile.TreatmentVariables) LogInfo("TV Key: {}, TV Value: {}", name, value);
        // The callback given here runs after success and failure alike, so Init follows in both
        // cases, while the caller's own callback needs a successful link.
        LinkDeviceToAccount({this, load});
    };
    Send(services::LoginWithEmailAddress{email, password}, loggedIn,
         Reporting("Player Login failed", Notice::BoxInPlaceOfLoading), Counted::No);
}

// The answer's content is not used. The request is a step that must succeed before the link is
// tried, and its failure is passed on as false.
void PlayFabManager::LinkDeviceToAccount(const Callback<bool>& linked) {
    const auto failed = [linked](const BackendError& error) {
        GenerateErrorMessage("get combined info failed", error, Notice::BoxInPlaceOfLoading);
        linked(false);
    };
    Send(services::GetPlayerCombinedInfo{}, [this, linked](const auto&) { LinkDevice(linked); }, failed, Counted::No);
}

void PlayFabManager::LinkDevice(Callback<bool> linked) {
    LogInfo("[PlayFab] start link account");
    // Generic, because the two platforms send different request types with the same handling. It
    // captures by reference, which holds because it is called before this method returns; the
    // inner handlers outlive the method and therefore copy the callback.
    const auto link = [&](const auto& request, const char* failure) {
        const auto succeeded = [linked](const services::EmptyResult& result) {
            LogInfo("{}", WriteJson(result));
            linked(true);
        };
        const auto failed = [linked, failure](const BackendError& error) {
            GenerateErrorMessage(failure, error, Notice::BoxInPlaceOfLoading);
            linked(false);
        };
        Send(request, succeeded, failed, Counted::No);
    };
    Host& host = Host::Current();
    if (IsOn(Platform::Android)) {
        link(services::LinkAndroidDeviceID{host.DeviceName(), host.DeviceId(), true}, "android linking failed");
    } else {
        link(services::LinkCustomID{host.DeviceId(), true}, "customID linking failed");
    }
}

void PlayFabManager::SignInWithAppleId() {
    // Does nothing on other platforms.
    if (IsOn(Platform::IPhonePlayer)) Get<SignInWithApple>()->Login({this, &PlayFabManager::SignInWithAppleComplete});
}

void PlayFabManager::SignInWithAppleComplete(const std::string& identityToken) {
    Preferences& credentials = Host::Current().Credentials();
    // Deleted before the new token is looked at, so that a cancelled or failed Apple login leaves
    // no earlier token behind to steer the next sign-in.
    credentials.Delete(kAppleTokenKey);
    if (identityToken.empty()) return LogInfo("Apple Login: No/empty id token");
    // Must precede SilentLoginPlayer, which looks for this entry to take the Apple branch.
    credentials.SetText(kAppleTokenKey, identityToken);
    SilentLoginPlayer(true);
}

// Tests the platforms in the same order as SilentLoginPlayer, so that the link undone is of the
// kind that login used. The callback and the logout event come only after success; if unlinking
// fails, a message is shown and the player stays logged in.
void PlayFabManager::LogoutPlayer(Callback<> logoutSuccessfullCallback) {
    const auto unlink = [&](const auto& request) {
        Send(
            request, [logoutSuccessfullCallback](const auto&) { FinishLogout(logoutSuccessfullCallback); },
            Reporting("unlink failed", Notice::BoxInPlaceOfLoading), Counted::No);
    };
    if (IsOn(Platform::Android)) {
        unlink(services::UnlinkAndroidDeviceID{});
    } else if (SignsInWithApple()) {
        LogoutOfApple(logoutSuccessfullCallback);
    } else {
        unlink(services::UnlinkCustomID{});
    }
}

// An account without an e-mail address stays linked: the Apple identity is the only way back into it.
void PlayFabManager::LogoutOfApple(const Callback<>& callback) {
    // The token is deleted only here, at the end. If unlinking fails, it is kept, and the next
    // sign-in still takes the Apple branch.
    const auto finish = [callback] {
        Host::Current().Credentials().Delete(kAppleTokenKey);
        FinishLogout(callback);
    };
    const auto unlink = [this, finish](bool hasEmail) {
        // GetRegistrationInfos also answers false when its request fails. An unknown address is
        // thus treated like none: the link stays, and the player is logged out on this device.
        if (!hasEmail) return finish();
        Send(services::UnlinkApple{}, [finish](const auto&) { finish(); }, Reporting("unlink failed"), Counted::No);
    };
    GetRegistrationInfos({this, unlink});
}

void PlayFabManager::GetRegistrationInfos(const Callback<bool>& callback) {
    const auto answered = [callback](const services::AccountInfoResult& result) {
        // A missing account record, a missing address and an empty one all give false.
        callback(result.AccountInfo && !result.AccountInfo->Email.value_or("").empty());
    };
    const auto failed = [callback](const BackendError& error) {
        callback(false);
        GenerateErrorMessage("get combined info failed", error);
    };
    Send(services::GetPlayerCombinedInfo{}, answered, failed);
}

// One callback serves both outcomes: it receives a response made from either the result or the
// error, so the caller has to look into it to learn which it was.
void PlayFabManager::SendPasswordRecoveryMail(const std::string& emailAddress, const std::string& emailTemplateId,
                                              const Callback<const RecoveryResponse&>& callback) {
    const auto sent = [callback](const services::EmptyResult& result) {
        LogInfo("An account recovery email has been sent to the player's email address.");
        callback(result);
    };
    const auto failed = [callback](const BackendError& error) {
        LogError("an error happened while Sending the Account recovery mail \n {}", error.Report());
        callback(error);
    };
    Send(services::SendAccountRecoveryEmail{emailAddress, emailTemplateId, titleId_}, sent, failed, Counted::No);
}

// Has no callback; the outcome shows in the log alone.
void PlayFabManager::UpdateContactEmail(const std::string& mailAddress) {
    const auto failed = [](const BackendError& error) {
        LogError("Updating email failed");
        LogError("{}", error.Report());
    };
    Send(
        services::AddOrUpdateContactEmail{mailAddress}, [](const auto&) { LogInfo("Updated contact email"); }, failed,
        Counted::No);
}

}  // namespace fizzwick
