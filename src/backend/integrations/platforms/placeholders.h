#pragma once

// Where a console's and a store's own start-up would go. The game has neither, so these hold settings and do no more.

#include <cstdint>
#include <string_view>

#include "engine/host.h"
#include "engine/scene.h"
#include "framework/core/singleton.h"

namespace fizzwick {

class EventSystem;

struct NintendoSwitchManager : SceneSingleton<NintendoSwitchManager> {
    static constexpr std::string_view MOUNT_NAME = "FizzwickSave";

    void Describe(Fields& fields) override { fields.Optional("skipControllerApplet", skipControllerApplet); }

    EventSystem* eventSystem = nullptr;
    RoutineHandle networkCoroutine;
    RoutineHandle nsaIdCoroutine;
    bool requestDone = false;
    bool networkRequestExists = false;
    bool skipControllerApplet = false;
};

struct NintendoSwitchWebApplet {
    /// In the system's browser, which takes only web addresses.
    static bool Show(std::string_view url) { return Host::Current().OpenUrl(url); }
};

struct SteamInit : Component {
    void Describe(Fields& fields) override { fields.Optional("AppId", AppId); }

    /// 0 for as long as the game is in no store.
    uint32_t AppId = 0;
};

/// Push messages are the gateway's business.
struct PushNotificationManager : SceneSingleton<PushNotificationManager> {
    void RegisterForPushNotification(const Callback<>&) {}
};

}  // namespace fizzwick
