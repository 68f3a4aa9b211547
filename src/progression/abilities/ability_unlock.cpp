/*
 * Draws one ability as a cell and keeps three kinds of marking apart: focus highlight, selection
 * in the panel, and being equipped. Init sets the ability and has to run before the other updates,
 * which compare against it; the tree calls it again on each refresh.
 */
#include "progression/abilities/ability_unlock.h"

#include "backend/notifications/notification_badges.h"
#include "backend/play_fab_manager.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "progression/abilities/ability_levels.h"

namespace fizzwick {

void AbilityUnlock::Describe(Fields& fields) {
    fields.Required("button", button);
    fields.Required("equipped", equipped_);
    fields.Required("icon", icon_);
    fields.Required("activeIcon", activeIcon_);
    fields.Required("level", level_);
    fields.Required("lock", lock_);
    fields.Required("unlockable", unlockable_);
    fields.Required("levelText", levelText_);
    fields.Required("nameText", nameText_);
    fields.Required("highlight", highlight_);
    fields.Required("levelActive", levelActive_);
}

void AbilityUnlock::OnSelect(UiEvent&) {
    highlight_->SetActive(true);
}

void AbilityUnlock::OnDeselect(UiEvent&) {
    highlight_->SetActive(false);
}

void AbilityUnlock::Init(const AbilityDataAsset& ability, bool reached) {
    Ability = &ability;
    GetNode().SetName(ability.Guid);
    const int level = AbilityLevel(ability.Guid);
    // Level 3 is written as "03".
    levelText_->SetText(level == 0 ? "X" : fmt::format("{:02}", level));
    nameText_->SetTerm(ability.Name.Key());
    if (const Ref<NotificationItem> badge = GetNode().Get<NotificationItem>())
        badge->SetNotificationState(ability.Guid);

    icon_->SetSprite(ability.Icon);
    icon_->color = reached ? Color() : Color() * 0.5f;
    activeIcon_->SetSprite(reached ? ability.Icon : Config::Instance()->DummyAbility->Icon);
    button->SetStyle(reached ? "card" : "row");
    // An ability that is not bought has no level to show: its cross would pass for a close button. An open lock says
    // that it may be bought.
    level_->SetActive(reached && level > 0);
    // Together with the lines around it this shows exactly one marker: the level, the open lock or
    // the closed lock. An ability not reached shows the closed lock even if its level is above 0.
    unlockable_->SetActive(reached && level == 0);
    lock_->SetActive(!reached);
    UpdateAbilityActive();
}

void AbilityUnlock::MarkSelected(const AbilityDataAsset* asset) const {
    activeIcon_->SetActive(asset == Ability);
    levelActive_->SetActive(asset == Ability);
}

// Can be called on the cells in turn with the same asset: those that do not match lose their mark
// and leave the focus alone.
void AbilityUnlock::Select(const AbilityDataAsset* asset) const {
    MarkSelected(asset);
    if (asset == Ability) Focus(button);
}

void AbilityUnlock::UpdateAbilityActive() const {
    // Compares with the choice held by the backend manager, which AbilityPair::Apply writes.
    const SelectedAbilities& loadout = PlayFabManager::Instance()->Abilities;
    equipped_->SetActive(Ability->Guid == loadout.AbilityA || Ability->Guid == loadout.AbilityB);
}

}  // namespace fizzwick
