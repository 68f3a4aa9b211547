/*
 * Lets the player try out a pair of abilities on a copy and writes it back only on acceptance.
 * Showing the view takes the player's current pair into `pending_`; a slot button then places the
 * last clicked ability there, redraws the slots and offers the accept button. Accepting takes the
 * copy out, reports it, checks it and saves it. Clicks after that do nothing until the view is
 * shown again.
 */
#include "progression/abilities/loadout_selection_view.h"

#include "backend/integrations/analytics/analytics_event_manager.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "progression/abilities/ability_levels.h"

namespace fizzwick {

void LoadoutSelectionView::Describe(Fields& fields) {
    fields.Required("slotButtons", slotButtons_);
    fields.Required("slotIcons", slotIcons_);
    fields.Required("emptyMarkers", emptyMarkers_);
    fields.Required("chosenIcon", chosenIcon_);
    fields.Required("acceptButton", acceptButton_);
}

void LoadoutSelectionView::OnEnable() {
    for (size_t slot = 0; slot < slotButtons_.size(); ++slot) {
        Listen(slotButtons_[slot]->onClick, [this, slot] { SetAbility(slot, LastClickedAbility); });
    }
    Listen(acceptButton_->onClick, &LoadoutSelectionView::AcceptChanges);
}

void LoadoutSelectionView::onShow() {
    acceptButton_->SetActive(false);
    pending_ = AbilityPair::OfPlayer();
    ShowSlots();
}

// Reads `pending_` unchecked, so a caller must first make sure that it holds a pair.
void LoadoutSelectionView::ShowSlots() const {
    for (size_t slot = 0; slot < slotIcons_.size(); ++slot) {
        emptyMarkers_[slot]->SetActive(pending_->IsEmpty(slot));
        slotIcons_[slot]->color.a = pending_->IsEmpty(slot) ? 0 : 1;
        pending_->ShowIcon(slot, *slotIcons_[slot]);
    }
    if (LastClickedAbility) chosenIcon_->SetSprite(LastClickedAbility->Icon);
}

void LoadoutSelectionView::SetAbility(size_t slot, const AbilityDataAsset* ability) {
    // If the pair refuses the ability, the icons and the accept button stay as they were.
    if (!pending_ || !ability || !pending_->Place(slot, ability->Guid)) return;
    ShowSlots();
    acceptButton_->SetActive(true);
    Focus(acceptButton_);
}

void LoadoutSelectionView::AcceptChanges() {
    if (!pending_) return;
    // Emptying `pending_` first means that a second click on the button finds nothing and cannot
    // save again.
    AbilityPair pair = *std::exchange(pending_, std::nullopt);
    AnalyticsEventManager::Instance()->SendEvent(AbilityEquipEvent(pair.guids[0], pair.guids[1]));

    // An empty slot passes, and so does any level but 0. With slot 0 bought and slot 1 at level 0,
    // both slots get the dummy ability.
    const auto allowed = [&](size_t slot) { return pair.IsEmpty(slot) || AbilityLevel(pair.guids[slot]) != 0; };
    if (!allowed(0) || !allowed(1)) pair.guids.fill(Config::Instance()->DummyAbility->Guid);
    pair.ApplyAndSave();
}

}  // namespace fizzwick
