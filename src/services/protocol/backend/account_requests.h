#pragma once

// Signing in, and what an account knows about itself.

#include "services/protocol/backend/call.h"

namespace fizzwick::services {

struct TreatmentVariable {
    std::string Name;
    std::string Value;

    void Members(JsonMembers& member) {
        member("Name", Name);
        member("Value", Value);
    }
};

struct LoginResult {
    /// Sixteen hexadecimal digits.
    std::string PlayFabId;
    std::string SessionTicket;
    bool NewlyCreated = false;
    /// Only after a login by e-mail.
    std::vector<TreatmentVariable> TreatmentVariables;

    void Members(JsonMembers& member) {
        member.Required("PlayFabId", PlayFabId);
        member.Required("SessionTicket", SessionTicket);
        member("NewlyCreated", NewlyCreated);
        member("TreatmentVariables", TreatmentVariables);
    }
};

// These three answer 400 for an identity without an account, unless told to create one.

struct LoginWithCustomID {
    static constexpr std::string_view kName = "LoginWithCustomID";
    using Result = LoginResult;

    std::string TitleId;
    std::string CustomId;
    bool CreateAccount = false;

    void Members(JsonMembers& member) {
        member("TitleId", TitleId);
        member.Required("CustomId", CustomId);
        member("CreateAccount", CreateAccount);
    }
};

struct LoginWithAndroidDeviceID {
    static constexpr std::string_view kName = "LoginWithAndroidDeviceID";
    using Result = LoginResult;

    std::string TitleId;
    std::string AndroidDeviceId;
    bool CreateAccount = false;

    void Members(JsonMembers& member) {
        member("TitleId", TitleId);
        member.Required("AndroidDeviceId", AndroidDeviceId);
        member("CreateAccount", CreateAccount);
    }
};

struct LoginWithApple {
    static constexpr std::string_view kName = "LoginWithApple";
    using Result = LoginResult;

    std::string TitleId;
    std::string IdentityToken;
    bool CreateAccount = false;

    void Members(JsonMembers& member) {
        member("TitleId", TitleId);
        member.Required("IdentityToken", IdentityToken);
        member("CreateAccount", CreateAccount);
    }
};

struct LoginWithEmailAddress {
    static constexpr std::string_view kName = "LoginWithEmailAddress";
    using Result = LoginResult;

    std::string Email;
    std::string Password;

    void Members(JsonMembers& member) {
        member.Required("Email", Email);
        member.Required("Password", Password);
    }
};

// `ForceLink` takes the identity away from any other account.

struct LinkCustomID {
    static constexpr std::string_view kName = "LinkCustomID";
    using Result = EmptyResult;

    std::string CustomId;
    bool ForceLink = false;

    void Members(JsonMembers& member) {
        member.Required("CustomId", CustomId);
        member("ForceLink", ForceLink);
    }
};

struct LinkAndroidDeviceID {
    static constexpr std::string_view kName = "LinkAndroidDeviceID";
    using Result = EmptyResult;

    std::string AndroidDevice;
    std::string AndroidDeviceId;
    bool ForceLink = false;

    void Members(JsonMembers& member) {
        member("AndroidDevice", AndroidDevice);
        member.Required("AndroidDeviceId", AndroidDeviceId);
        member("ForceLink", ForceLink);
    }
};

struct LinkApple {
    static constexpr std::string_view kName = "LinkApple";
    using Result = EmptyResult;

    std::string IdentityToken;
    bool ForceLink = false;

    void Members(JsonMembers& member) {
        member.Required("IdentityToken", IdentityToken);
        member("ForceLink", ForceLink);
    }
};

// These drop the identity of their kind that this session signed in with, or linked.

struct UnlinkCustomID {
    static constexpr std::string_view kName = "UnlinkCustomID";
    using Result = EmptyResult;

    void Members(JsonMembers&) {}
};

struct UnlinkAndroidDeviceID {
    static constexpr std::string_view kName = "UnlinkAndroidDeviceID";
    using Result = EmptyResult;

    void Members(JsonMembers&) {}
};

struct UnlinkApple {
    static constexpr std::string_view kName = "UnlinkApple";
    using Result = EmptyResult;

    void Members(JsonMembers&) {}
};

struct AddUsernamePasswordResult {
    std::string Username;

    void Members(JsonMembers& member) { member("Username", Username); }
};

struct AddUsernamePassword {
    static constexpr std::string_view kName = "AddUsernamePassword";
    using Result = AddUsernamePasswordResult;

    std::string Username;
    std::string Email;
    std::string Password;

    void Members(JsonMembers& member) {
        member.Required("Username", Username);
        member.Required("Email", Email);
        member.Required("Password", Password);
    }
};

struct AddOrUpdateContactEmail {
    static constexpr std::string_view kName = "AddOrUpdateContactEmail";
    using Result = EmptyResult;

    std::string EmailAddress;

    void Members(JsonMembers& member) { member.Required("EmailAddress", EmailAddress); }
};

/// Needs no login.
struct SendAccountRecoveryEmail {
    static constexpr std::string_view kName = "SendAccountRecoveryEmail";
    using Result = EmptyResult;

    std::string Email;
    std::string EmailTemplateId;
    std::string TitleId;

    void Members(JsonMembers& member) {
        member.Required("Email", Email);
        member("EmailTemplateId", EmailTemplateId);
        member("TitleId", TitleId);
    }
};

/// Sent by the page that the recovery mail links to.
struct ResetPassword {
    static constexpr std::string_view kName = "ResetPassword";
    using Result = EmptyResult;

    std::string Code;
    std::string Password;

    void Members(JsonMembers& member) {
        member.Required("Code", Code);
        member.Required("Password", Password);
    }
};

struct AccountInfo {
    std::string PlayFabId;
    std::optional<std::string> TitleDisplayName;
    /// These two are told to the account's owner alone.
    std::optional<std::string> Username;
    std::optional<std::string> Email;

    void Members(JsonMembers& member) {
        member.Required("PlayFabId", PlayFabId);
        member("TitleDisplayName", TitleDisplayName);
        member("Username", Username);
        member("Email", Email);
    }
};

struct AccountInfoResult {
    std::optional<services::AccountInfo> AccountInfo;

    void Members(JsonMembers& member) { member("AccountInfo", AccountInfo); }
};

/// The caller's own account.
struct GetPlayerCombinedInfo {
    static constexpr std::string_view kName = "GetPlayerCombinedInfo";
    using Result = AccountInfoResult;

    void Members(JsonMembers&) {}
};

/// Finds a player by one of the two names, whatever its case.
struct GetAccountInfo {
    static constexpr std::string_view kName = "GetAccountInfo";
    using Result = AccountInfoResult;

    std::optional<std::string> Username;
    std::optional<std::string> TitleDisplayName;

    void Members(JsonMembers& member) {
        member("Username", Username);
        member("TitleDisplayName", TitleDisplayName);
    }
};

struct PlayerProfileResult {
    std::string PlayerId;
    /// Absent until the player chooses one.
    std::optional<std::string> DisplayName;

    void Members(JsonMembers& member) {
        member("PlayerId", PlayerId);
        member("DisplayName", DisplayName);
    }
};

struct GetPlayerProfile {
    static constexpr std::string_view kName = "GetPlayerProfile";
    using Result = PlayerProfileResult;

    void Members(JsonMembers&) {}
};

struct DisplayNameResult {
    std::string DisplayName;

    void Members(JsonMembers& member) { member("DisplayName", DisplayName); }
};

/// Fails with NameNotAvailable, or with InvalidParams unless the name has 3 to 25 characters.
struct UpdateUserTitleDisplayName {
    static constexpr std::string_view kName = "UpdateUserTitleDisplayName";
    using Result = DisplayNameResult;

    std::string DisplayName;

    void Members(JsonMembers& member) { member.Required("DisplayName", DisplayName); }
};

struct AndroidDevicePushNotificationRegistration {
    static constexpr std::string_view kName = "AndroidDevicePushNotificationRegistration";
    using Result = EmptyResult;

    std::string DeviceToken;
    bool SendPushNotificationConfirmation = false;
    std::string ConfirmationMessage;

    void Members(JsonMembers& member) {
        member.Required("DeviceToken", DeviceToken);
        member("SendPushNotificationConfirmation", SendPushNotificationConfirmation);
        member("ConfirmationMessage", ConfirmationMessage);
    }
};

struct AccessTokenResult {
    std::string Token;

    void Members(JsonMembers& member) { member.Required("Token", Token); }
};

/// A token that admits the caller to rooms and chat, for the next minute.
struct GetAccessToken {
    static constexpr std::string_view kName = "GetAccessToken";
    using Result = AccessTokenResult;

    void Members(JsonMembers&) {}
};

}  // namespace fizzwick::services
