// What the main menu announces when it opens: new abilities, badges, the terms of use and special offers.

#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/sound/sound_manager.h"
#include "frontend/menu/main_view.h"

namespace fizzwick {

void MainView::OnHadLevelUp() {
    ++numberLevelUps_;
    SoundManager::Instance()->Play("UI_LVLUp");
}

void MainView::HandleInfos() {
    CheckInfoBoxState();
    // TODO(multiplayer): NotificationManager's RunLocalNotificationChecks, UpdateNotificationStates,
    // ManualFallbackChecks and SyncNotifications.
}

void MainView::CheckInfoBoxState() {
    // TODO(backend): the box for the first ability that the level-ups unlocked.
}

void MainView::ShowPopUps(bool /*firstShow*/) {
    // TODO(backend): the terms of use, the version check and the special offer.
}

}  // namespace fizzwick
