/*
 * Draws the badges: counters on menu buttons and dots on single items. The counters are pushed
 * their number by NotificationManager, while an item asks the manager about its own id and reports
 * back when it is selected. SetNotificationState has to come before Selected, since it stores the
 * id that Selected removes.
 */
#include "backend/notifications/notification_badges.h"

#include "backend/play_fab_manager.h"
#include "base/text.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace fizzwick {
namespace {

std::string_view NameOf(BodyPartNotificationSubType part) {
    switch (part) {
        case BodyPartNotificationSubType::Hat: return "Hat";
        case BodyPartNotificationSubType::Head: return "Head";
        case BodyPartNotificationSubType::Arms: return "Arms";
        case BodyPartNotificationSubType::Legs: return "Legs";
        case BodyPartNotificationSubType::Body: return "Body";
    }
    return "";
}

}  // namespace

void NotificationParent::Describe(Fields& fields) {
    fields.Required("notificationType", notificationType);
    fields.Required("notificationIconObject", notificationIconObject_);
    fields.Optional("notificationCountText", notificationCountText_);
}

void NotificationParent::SetNotificationActive(int count) {
    Show(count);
}

// A count of 3 shows the badge with "3"; 0 hides it and leaves "!" as its text. The label may be
// missing, the icon may not.
void NotificationParent::Show(int count) {
    notificationActive = count > 0;
    if (notificationCountText_) notificationCountText_->SetText(count > 0 ? std::to_string(count) : "!");
    notificationIconObject_->SetActive(notificationActive);
}

void BodyPartNotificationParent::Describe(Fields& fields) {
    NotificationParent::Describe(fields);
    fields.Required("bodyPartNotificationSubType", bodyPartNotificationSubType);
}

void BodyPartNotificationParent::SetNotificationActive(int) {
    const std::string_view part = NameOf(bodyPartNotificationSubType);
    // Matches by substring, so an item's id has to contain the part's name. For Hat, the ids
    // "HatRed", "HatBlue" and "ArmsOld" give 2.
    Show(static_cast<int>(std::ranges::count_if(NotificationManager::ListOf(NotificationType::Item),
                                                [part](const std::string& id) { return Contains(id, part); })));
}

void NotificationItem::Describe(Fields& fields) {
    fields.Required("notificationType", notificationType);
    fields.Required("notificationIconObject", notificationIconObject_);
    fields.Action("Selected", &NotificationItem::Selected);
}

void NotificationItem::SetNotificationState(const std::string& itemId) {
    notificationItemId = itemId;
    SetNotificationOnItem(NotificationManager::Instance()->IsNotificationActiveForItem(notificationType, itemId));
}

void NotificationItem::SetNotificationOnItem(bool isActive) {
    notificationActive = isActive;
    notificationIconObject_->SetActive(isActive);
}

void NotificationItem::Selected() {
    // Without a dot there is nothing to remove, and the record is not marked as changed.
    if (!notificationActive) return;
    SetNotificationOnItem(false);
    // This also refreshes the menu counters, so they fall together with the dot.
    NotificationManager::Instance()->RemoveNotificationOfItem(notificationType, notificationItemId);
}

}  // namespace fizzwick
