// How the backend reaches the player: the tags by which it picks whom to tell, push messages, and the news.

#include "backend/integrations/platforms/push_messaging.h"
#include "backend/play_fab_manager.h"
#include "base/text.h"

namespace fizzwick {
namespace {

// Keeps the player's tags, registers the device for push messages and stores the news. Tags are
// changed by cloud functions and read back by GetPlayerTags, whose local copy answers whether the
// player has opted out. Push registration needs both a token and a login, so each of them triggers
// RegisterForPush, and the later one gets through.
constexpr const char* kAddTag = "AddPlayerTagFromClient";
constexpr const char* kRemoveTag = "RemovePlayerTagFromClient";
constexpr const char* kReachableTag = "ShouldReceivePushNotifications";
constexpr const char* kOptedOutTag = "UnregisteredFromPushNotifications";

}  // namespace

void PlayFabManager::GetPlayerTags() {
    const auto store = [this](const services::PlayerTagsResult& result) {
        // Replaces the whole list, so a tag removed on the backend disappears here too. After a
        // failed request the earlier list stands.
        PlayerTags = result.Tags;
        for (const std::string& tag : PlayerTags) LogInfo("PlayerTag: {}", tag);
    };
    Send(services::GetPlayerTags{Profile.PlayfabID}, store,
         [](const auto&) { LogError("Failed receiving PlayerTags"); });
}

void PlayFabManager::SetSuitabilityForPushNotifications() {
    CallFunction(kAddTag, kReachableTag, {}, {});
}

void PlayFabManager::RemoveSuitabilityForPushNotifications() {
    CallFunction(kRemoveTag, kReachableTag, {}, {});
}

// Opting out is recorded by adding a tag, and opting in again by removing it. A player without the
// tag therefore counts as opted in.
void PlayFabManager::UnregisterFromPushNotifications() {
    ChangeOptOut(kAddTag);
}

void PlayFabManager::RegisterForPushNotifications() {
    ChangeOptOut(kRemoveTag);
}

void PlayFabManager::ChangeOptOut(std::string function) {
    // The tags are read again after the change, as HasOptedOutOfPushNotifications looks at the
    // local copy, which would otherwise keep the old state.
    CallFunction(
        std::move(function), kOptedOutTag, [this](const auto&) { GetPlayerTags(); }, {}, Counted::UntilHandled);
}

bool PlayFabManager::HasOptedOutOfPushNotifications() const {
    // Looks for the name inside each tag, since the backend may put a prefix before it:
    // "title.1.UnregisteredFromPushNotifications" counts as well as the bare name.
    return std::ranges::any_of(PlayerTags, [](const std::string& tag) { return Contains(tag, kOptedOutTag); });
}

void PlayFabManager::CheckForRankUpTag(const std::string& tag, const Callback<bool>& callback) {
    const auto answered = [callback](const ScriptAnswer& answer) {
        LogInfo("result: {}", answer.ResultText());
        // The comparison is exact: "True" gives true, while "true" or an empty answer gives false.
        callback(answer.ResultText() == "True");
    };
    const auto failed = [callback](const services::BackendError& error) {
        // A failed check counts as not having the tag, and the caller is answered before the
        // message is shown.
        callback(false);
        GenerateErrorMessage("Could not check the rank", error, Notice::Box);
    };
    CallFunction("CheckIfPlayerHasTag", tag, answered, failed);
}

// Sets up the listeners; it does not register the device itself. That happens once a token has
// arrived.
void PlayFabManager::InitFirebase() {
    PushMessaging& messaging = AppState<PushMessaging>();
    Listen(messaging.MessageReceived, &PlayFabManager::OnPushMessage);
    Listen(messaging.TokenReceived, [this](const std::string& token) {
        LogInfo("PlayFab: Received a registration token");
        pushToken_ = token;
        RegisterForPush();
    });
}

// Called for the token and for the login, because either may come last.
void PlayFabManager::RegisterForPush() {
    // With the token first, the call made at its arrival stops here and the one from the login
    // goes through; with the login first it is the other way round.
    if (pushToken_.empty() || playFabId_.empty()) return;
    Send(
        services::AndroidDevicePushNotificationRegistration{pushToken_, true,
                                                            "Push notifications registered successfully"},
        [](const auto&) { LogInfo("PlayFab: Push Registration Successful"); }, Logging("PlayFab: api error:"),
        Counted::No);
}

void PlayFabManager::OnPushMessage(const PushMessage& message) {
    LogInfo("PlayFab: Received a new message from: {}", message.From);
    // Holds the last message alone. One with both parts becomes a DATA line followed by TITLE and
    // BODY lines; one with neither leaves the text empty.
    lastMsg.clear();
    if (!message.Data.empty()) {
        lastMsg += fmt::format("DATA: {}\n", WriteJson(message.Data));
        LogInfo("PlayFab: Received a message with data:");
        for (const auto& [key, value] : message.Data) LogInfo("PlayFab data element: {},{}", key, value);
    }
    if (message.Notification) {
        LogInfo("PlayFab: Received a notification:");
        lastMsg += fmt::format("TITLE: {}\nBODY: {}\n", message.Notification->Title, message.Notification->Body);
    }
}

void PlayFabManager::UpdateNews() {
    const auto store = [this](const services::TitleNewsResult& result) {
        News = result.News;
        // An empty answer still clears the stored news, but raises no event.
        if (!News.empty()) OnNewsUpdated.Raise();
    };
    Send(services::GetTitleNews{}, store, Logging("Could not news"));
}

}  // namespace fizzwick
