// The gateway's badges: the record of ids with a "new" mark, kept with the account.

#include "backend/play_fab_manager.h"

namespace fizzwick {

// Loads the account's record of marks through one cloud function and sends it back through
// another. Loading empties the local record first and sets NotificationsLoaded only after an
// answer has been decoded, so an empty record with the flag unset means "not known" rather than
// "no marks".
void PlayFabManager::GetNotificationData() {
    AllNotifications = {};
    NotificationsLoaded = false;
    CallFunction(
        "GetNotifications", {},
        [this](const ScriptAnswer& answer) {
            if (ReportScriptError(answer)) return;
            if (answer.FunctionResult.IsNull()) return LogInfo("SyncNotifications Result is null");
            if (const auto loaded = DecodeResult<services::AllNotifications>(answer)) {
                AllNotifications = *loaded;
                NotificationsLoaded = true;
            }
        },
        [](const services::BackendError& error) { LogError("Error SyncNotifications: {}", error.Report()); });
}

// Sends the whole record as it stands at the time of the call, not just what has changed. The
// callback is answered in each outcome.
void PlayFabManager::SyncNotificationData(const Callback<bool>& synced) {
    CallFunction(
        "SyncNotifications", TextParameter("updatedNotifications", AllNotifications),
        [synced](const ScriptAnswer& answer) {
            if (ReportScriptError(answer)) return synced(false);
            if (answer.FunctionResult.IsNull()) {
                LogInfo("SyncNotifications Result is null");
            } else {
                LogInfo("SyncNotifications Result: {}", answer.ResultText());
            }
            // An empty answer counts as success too; only a script error or a failed request gives
            // false.
            synced(true);
        },
        [synced](const services::BackendError& error) {
            LogError("Error SyncNotifications: {}", error.Report());
            synced(false);
        });
}

}  // namespace fizzwick
