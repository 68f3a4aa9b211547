#pragma once

#include "framework/core/singleton.h"
#include "framework/localization/script_localization.h"

namespace fizzwick {

class ToastNotificationsView;

/// Short messages that need no answer. A new one replaces the one that is shown.
class ToastNotificationsManager : public SceneSingleton<ToastNotificationsManager> {
public:
    void Describe(Fields& fields) override;

    /// A term follows the language while the toast is shown.
    void ShowWarning(const Wording& message);
    void ShowInfo(const Wording& message);

private:
    Ref<ToastNotificationsView> toastNotificationView_;
};

}  // namespace fizzwick
