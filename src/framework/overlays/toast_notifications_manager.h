#pragma once

#include <string>

#include "framework/core/singleton.h"

namespace fizzwick {

class ToastNotificationsView;

/// Short messages that need no answer. A new one replaces the one that is shown.
class ToastNotificationsManager : public SceneSingleton<ToastNotificationsManager> {
public:
    void Describe(Fields& fields) override;

    void ShowWarning(const std::string& message);
    void ShowInfo(const std::string& message);

private:
    Ref<ToastNotificationsView> toastNotificationView_;
};

}  // namespace fizzwick
