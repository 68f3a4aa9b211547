/*
 * Passes each message on to the toast view with 0 seconds, which makes the view work out the time
 * from the length of the text.
 */
#include "framework/overlays/toast_notifications_manager.h"

#include "engine/scene.h"
#include "framework/overlays/toast_notifications_view.h"

namespace fizzwick {

void ToastNotificationsManager::Describe(Fields& fields) {
    fields.Required("toastNotificationView", toastNotificationView_);
}

void ToastNotificationsManager::ShowWarning(const Wording& message) {
    toastNotificationView_->ShowWarning(message, 0);
}

void ToastNotificationsManager::ShowInfo(const Wording& message) {
    // The text is composed here for the log alone.
    LogInfo("Message: {}", message());
    toastNotificationView_->ShowInfo(message, 0);
}

}  // namespace fizzwick
