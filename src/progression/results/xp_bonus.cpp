/*
 * Shows one reward line and sends its icons flying to a counter; Show has to come first, since the
 * flights use the amount and icon kind it stores.
 */
#include "progression/results/xp_bonus.h"

#include "backend/play_fab_manager.h"
#include "framework/framework.h"

namespace fizzwick {

// Only XP and SP have a double form; any other kind comes back unchanged.
IconKind Boosted(IconKind kind) {
    const PlayerInventory& inventory = PlayFabManager::Instance()->Inventory;
    if (kind == IconKind::XP && inventory.GetXPBoostMultiplier() >= 2) return IconKind::DoubleXP;
    if (kind == IconKind::SP && inventory.GetSPBoostMultiplier() >= 2) return IconKind::DoubleSP;
    return kind;
}

void XPBonus::Describe(Fields& fields) {
    fields.Required("titleText", titleText_);
    fields.Required("counterText", counterText_);
    fields.Required("iconImage", iconImage_);
}

void XPBonus::Show(const std::string& title, int counter, const Sprite& icon, IconKind kind) {
    counter_ = counter;
    iconKind_ = Boosted(kind);
    titleText_->SetText(title);
    counterText_->SetText(std::to_string(counter));
    if (counter < 0) counterText_->color = Theme::Get().danger;
    iconImage_->SetSprite(icon);
    iconImage_->SetActive(static_cast<bool>(icon));
}

// Whole division drops the rest: a counter of 9 with a worth of 2 sends 4 icons. The worth must
// not be 0.
void XPBonus::FlyIcons(Widget& target, int worth) const {
    IconCollectionManager::Instance()->CollectIcons(iconImage_->GetWidget(), target, iconKind_, counter_ / worth);
}

// Plain and doubled SP share one target, and XP flies nowhere from here.
void XPBonus::FlyIconsToMenu() const {
    const IconCollectionManager& icons = *IconCollectionManager::Instance();
    if (iconKind_ == IconKind::SP || iconKind_ == IconKind::DoubleSP) FlyIcons(*icons.mainMenuSPTarget, 2);
    if (iconKind_ == IconKind::RP) FlyIcons(*icons.mainMenuRPTarget, 2);
}

}  // namespace fizzwick
