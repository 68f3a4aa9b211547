/*
 * Keeps the lists of badge ids in the account's record in step with what is new to the player, and
 * passes their sizes to the menu counters. Adding and removing go through Ensure, mark the record
 * as changed and redraw the counters. SyncNotifications later sends a changed record to the
 * backend. The check methods derive badges from the gateway's inventory, news, catalog, friend
 * requests and season, so those should be loaded first.
 */
#include "backend/notifications/notification_manager.h"

#include "backend/integrations/partner/pelvaro_manager.h"
#include "backend/notifications/notification_badges.h"
#include "backend/play_fab_manager.h"
#include "base/text.h"
#include "engine/host.h"

namespace fizzwick {
namespace {

constexpr std::string_view kFreeLootBox = "freelootbox";
constexpr std::string_view kNews = "news";

// Makes the list hold the id or not, as `present` says. Repeating a call is harmless: adding
// "news" twice leaves one entry, and removing an id that is not there does nothing.
void Ensure(std::vector<std::string>& list, std::string_view id, bool present) {
    const auto found = std::ranges::find(list, id);
    if (present && found == list.end()) list.emplace_back(id);
    if (!present && found != list.end()) list.erase(found);
}

}  // namespace

void NotificationParentByType::Describe(Fields& fields) {
    fields.Required("notificationType", notificationType);
    fields.Required("notificationParent", notificationParent);
}

void NotificationManager::Describe(Fields& fields) {
    fields.Optional("notificationParentsByType", notificationParentsByType);
}

// Hands out the gateway's own list, not a copy, so a change through the reference changes the
// record. It must not be iterated while ids are being removed.
std::vector<std::string>& NotificationManager::ListOf(NotificationType type) {
    services::AllNotifications& all = PlayFabManager::Instance()->AllNotifications;
    switch (type) {
        case NotificationType::Ability: return all.abilityGuidsWithNotification;
        case NotificationType::Item: return all.itemIdsWithNotification;
        case NotificationType::FriendRequest: return all.friendRequestsWithNotification;
        case NotificationType::SeasonReward: return all.seasonRewardsWithNotification;
        case NotificationType::Gift: return all.giftsWithNotification;
        case NotificationType::News: return all.newsWithNotification;
    }
    // Reached only by a number outside the enum, which a cast can produce.
    throw std::out_of_range("No such type of badge.");
}

std::string NotificationManager::InvariantTimestamp(int64_t unixSeconds) {
    // The text is compared for equality with the stored one. Another format would make news that
    // has been read look unread.
    return FormatTime(LocalTime(std::chrono::seconds(unixSeconds)), "MM/dd/yyyy HH:mm:ss");
}

void NotificationManager::AddNotificationOfItem(NotificationType notificationType,
                                                const std::string& notificationItemId) {
    Ensure(ListOf(notificationType), notificationItemId, true);
    changesMadeSinceLastSync = true;
    SetNotificationParentStates();
}

void NotificationManager::RemoveNotificationOfItem(NotificationType notificationType,
                                                   const std::string& notificationItemId) {
    Ensure(ListOf(notificationType), notificationItemId, false);
    changesMadeSinceLastSync = true;
    SetNotificationParentStates();
}

bool NotificationManager::IsNotificationActiveForItem(NotificationType type,
                                                      const std::string& notificationItemId) const {
    return std::ranges::count(ListOf(type), notificationItemId) > 0;
}

void NotificationManager::SetNotificationParentStates() {
    for (const NotificationParentByType& entry : notificationParentsByType) {
        const int type = static_cast<int>(entry.notificationType);
        // Skips an entry with no counter, and one whose number is outside 0 to 5, for which ListOf
        // would throw.
        if (type < 0 || type > static_cast<int>(NotificationType::News) || !entry.notificationParent) continue;
        entry.notificationParent->SetNotificationActive(static_cast<int>(ListOf(entry.notificationType).size()));
    }
}

void NotificationManager::RunLocalNotificationChecks() {
    const PlayFabManager& gateway = *PlayFabManager::Instance();
    if (gateway.IsOfflineMode) return;
    const bool ownsFreeBox =
        std::ranges::count(gateway.Inventory.OwnedPacks, kFreeLootBox, &services::ItemInstance::ItemId) > 0;
    // The box is offered for as long as the player owns none. Ensure is called directly here and
    // for the news, so the counters are not redrawn and no sync is requested; a caller that wants
    // the new state shown has to refresh the counters afterwards.
    Ensure(ListOf(NotificationType::Gift), kFreeLootBox, !ownsFreeBox);

    // Without news there is nothing to read, so no badge either.
    bool unread = false;
    if (!gateway.News.empty()) {
        const Preferences& preferences = Preferences::Current();
        // Unread when no stamp is stored, or when it differs from that of the first entry. Later
        // entries are not looked at.
        unread = !preferences.Has(kLastNewsTimestampKey) ||
                 preferences.GetText(kLastNewsTimestampKey) != InvariantTimestamp(gateway.News.front().Timestamp);
    }
    Ensure(ListOf(NotificationType::News), kNews, unread);
}

void NotificationManager::ManualFallbackChecks() {
    const PlayFabManager& gateway = *PlayFabManager::Instance();
    const auto removeWhere = [this](NotificationType type, const auto& stale) {
        // Walks a copy, because RemoveNotificationOfItem erases from the list itself and would
        // invalidate the loop's iterators.
        for (const std::string& id : std::vector(ListOf(type))) {
            if (stale(id)) RemoveNotificationOfItem(type, id);
        }
    };
    if (PelvaroManager::Instance()->Pelvaro) removeWhere(NotificationType::Gift, [](const auto&) { return true; });
    RemoveAnsweredFriendRequestBadges();
    // Both spellings are tested, so "StarterPack" and "pack_2" both go.
    removeWhere(NotificationType::Item,
                [](const std::string& id) { return Contains(id, "Pack") || Contains(id, "pack"); });
    const auto freeBox = std::ranges::find(gateway.Bundles, kFreeLootBox, &services::CatalogItem::ItemId);
    // The free box loses its badge when the catalog puts it in this class; a box missing from the
    // bundles keeps it.
    if (freeBox != gateway.Bundles.end() && freeBox->ItemClass == "Editor") {
        removeWhere(NotificationType::Gift, [](const std::string& id) { return id == kFreeLootBox; });
    }
    removeWhere(NotificationType::SeasonReward, [&](const std::string& id) {
        // "0" is dropped in any case. "7" goes once season data is there and lists 7 as collected.
        // An id that is no number stays, as does every other id without season data.
        if (id == "0") return true;
        const std::optional<int> number = ParseNumber<int>(id);
        return number && gateway.SeasonData && std::ranges::count(gateway.SeasonData->collectedRewardIds, *number) > 0;
    });
}

void NotificationManager::RemoveAnsweredFriendRequestBadges() {
    const PlayFabManager& gateway = *PlayFabManager::Instance();
    // A list that could not be read names nobody, and would take every badge of a new request away.
    if (!gateway.ReceivedFriendRequestsLoaded) return;
    // A copy again, since the loop removes from the list. With badges for "Ann" and "Bob" and a
    // request from "Bob" alone, the one for "Ann" goes.
    for (const std::string& name : std::vector(ListOf(NotificationType::FriendRequest))) {
        if (std::ranges::count(gateway.receivedFriendRequestUsers, name, &services::FriendRequestUser::userName) == 0) {
            RemoveNotificationOfItem(NotificationType::FriendRequest, name);
        }
    }
}

void NotificationManager::SyncNotifications() {
    PlayFabManager& gateway = *PlayFabManager::Instance();
    // An empty record in place of one that failed to load would wipe the player's badges.
    if (!changesMadeSinceLastSync || !gateway.NotificationsLoaded) return;
    // Cleared before sending, not on success: a badge changed while the request is under way sets
    // it again, and is sent with the next sync.
    changesMadeSinceLastSync = false;
    gateway.SyncNotificationData({this, [this](bool synced) {
                                      // Tried again the next time, or the server keeps the old badges for good.
                                      if (!synced) changesMadeSinceLastSync = true;
                                  }});
}

void NotificationManager::DeleteNewsKey() {
    // With no stamp stored, the next RunLocalNotificationChecks online counts the news as unread,
    // if there are any.
    Preferences::Current().Delete(kLastNewsTimestampKey);
}

}  // namespace fizzwick
