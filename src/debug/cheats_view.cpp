/*
 * Names the cheats screen's controls to the field system, and switches off nodes marked as
 * development-only when the host runs another kind of build.
 */
#include "debug/cheats_view.h"

#include "engine/host.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace fizzwick {

void CheatsView::Describe(Fields& fields) {
    fields.Required("backButton", backButton_);
    fields.Required("btn_killBots", btn_killBots_);
    fields.Required("killLocalPlayer", killLocalPlayer_);
    fields.Required("killRemotePlayer", killRemotePlayer_);
    fields.Required("btn_startSuddenDeath", btn_startSuddenDeath_);
    fields.Required("btn_resetAbilities", btn_resetAbilities_);
    fields.Required("btn_StartAutoResetAbilities", btn_StartAutoResetAbilities_);
    fields.Required("btn_StopAutoResetAbilities", btn_StopAutoResetAbilities_);
    fields.Required("btn_GiveLootBox", btn_GiveLootBox_);
    fields.Required("btn_ResetLevelProgress", btn_ResetLevelProgress_);
    fields.Required("btn_RemvoeBodyParts", btn_RemvoeBodyParts_);
}

void DevelopmentOnly::OnCreate() {
    // In a development build the node keeps whatever state it had; it is not forced on.
    if (!Host::Current().IsDevelopmentBuild()) GetNode().SetActive(false);
}

}  // namespace fizzwick
