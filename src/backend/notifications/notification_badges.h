#pragma once

#include <string>

#include "backend/notifications/notification_manager.h"
#include "engine/scene.h"

namespace fizzwick {

class Label;

/// The count of a menu button's badges. With none its badge is hidden, and its text reads "!".
class NotificationParent : public Component {
public:
    void Describe(Fields& fields) override;
    virtual void SetNotificationActive(int count);

    NotificationType notificationType = NotificationType::Ability;
    bool notificationActive = false;

protected:
    void Show(int count);

    Ref<Node> notificationIconObject_;
    Ref<Label> notificationCountText_;
};

enum class BodyPartNotificationSubType { Hat, Head, Arms, Legs, Body };

/// Counts the item badges of one body part, whatever it is given.
class BodyPartNotificationParent : public NotificationParent {
public:
    void Describe(Fields& fields) override;
    void SetNotificationActive(int count) override;

    BodyPartNotificationSubType bodyPartNotificationSubType = BodyPartNotificationSubType::Hat;
};

/// The dot on one item. Selecting the item takes it away.
class NotificationItem : public Component {
public:
    void Describe(Fields& fields) override;

    void SetNotificationState(const std::string& itemId);
    void SetNotificationOnItem(bool isActive);
    void Selected();

    NotificationType notificationType = NotificationType::Item;
    bool notificationActive = false;
    std::string notificationItemId;

private:
    Ref<Node> notificationIconObject_;
};

}  // namespace fizzwick
