#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/signal.h"

namespace fizzwick {

struct PushNotification {
    std::string Title;
    std::string Body;
};

struct PushMessage {
    std::string From;
    std::map<std::string, std::string> Data;
    std::optional<PushNotification> Notification;
};

/// Where a phone's messaging client delivers, on the main thread: `AppState<PushMessaging>()`.
struct PushMessaging {
    Signal<const std::string&> TokenReceived;
    Signal<const PushMessage&> MessageReceived;
};

}  // namespace fizzwick
