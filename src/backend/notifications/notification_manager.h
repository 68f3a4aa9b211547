#pragma once

#include <string>
#include <vector>

#include "framework/core/singleton.h"

namespace fizzwick {

class NotificationParent;

/// What a "new" badge is on. The numbers are those of the stored record's lists.
enum class NotificationType { Ability, Item, FriendRequest, SeasonReward, Gift, News };

/// A menu counter and the type it counts.
struct NotificationParentByType {
    void Describe(Fields& fields);

    NotificationType notificationType = NotificationType::Ability;
    Ref<NotificationParent> notificationParent;
};

/// The rules of the badges, whose ids PlayFabManager::AllNotifications keeps with the account. A change reaches the
/// backend the next time the main menu is prepared.
class NotificationManager : public SceneSingleton<NotificationManager> {
public:
    void Describe(Fields& fields) override;

    void AddNotificationOfItem(NotificationType notificationType, const std::string& notificationItemId);
    void RemoveNotificationOfItem(NotificationType notificationType, const std::string& notificationItemId);
    bool IsNotificationActiveForItem(NotificationType type, const std::string& notificationItemId) const;
    bool AbilityHasNotificationActive(const std::string& id) const { return IsActive(NotificationType::Ability, id); }
    bool ItemHasNotificationActive(const std::string& id) const { return IsActive(NotificationType::Item, id); }
    bool FriendRequestHasNotificationActive(const std::string& id) const {
        return IsActive(NotificationType::FriendRequest, id);
    }
    bool SeasonRewardHasNotificationActive(const std::string& id) const {
        return IsActive(NotificationType::SeasonReward, id);
    }
    bool GiftHasNotificationActive(const std::string& id) const { return IsActive(NotificationType::Gift, id); }
    bool NewsHasNotificationActive(const std::string& id) const { return IsActive(NotificationType::News, id); }

    /// Both refresh every counter.
    void SetNotificationParentStates();
    void UpdateNotificationStates() { SetNotificationParentStates(); }
    /// The free loot box and the news, worked out afresh. Offline, nothing.
    void RunLocalNotificationChecks();
    /// Drops the badges of what is gone: gifts in the partner edition, answered requests, packs, collected rewards.
    void ManualFallbackChecks();
    /// The badges of requests that the received list no longer holds: answered, or on another device. Nothing until
    /// the list has loaded, when every request would look answered.
    void RemoveAnsweredFriendRequestBadges();
    void SyncNotifications();
    void DeleteNewsKey();

    /// "LastNewsTimestamp": when the news that the player last saw were written.
    static constexpr std::string_view kLastNewsTimestampKey = "LastNewsTimestamp";
    /// The form in which it is stored.
    static std::string InvariantTimestamp(int64_t unixSeconds);

    std::vector<NotificationParentByType> notificationParentsByType;
    bool changesMadeSinceLastSync = false;

    /// The list of that type in the current record.
    static std::vector<std::string>& ListOf(NotificationType type);

private:
    bool IsActive(NotificationType type, const std::string& id) const { return IsNotificationActiveForItem(type, id); }
};

}  // namespace fizzwick
