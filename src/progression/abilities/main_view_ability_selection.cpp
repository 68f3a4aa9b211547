/*
 * Shows the player's two abilities and lets each slot open a row of buttons to replace its own.
 * `openSlot_` is the state that everything turns on: ToggleRow sets it through ShowRow and fills
 * the row, Pick reads it to know which slot to change, and CloseRow clears it. A pick is applied
 * and saved at once, and the icons follow through OnAbilityChanged, which calls Init.
 */
#include "progression/abilities/main_view_ability_selection.h"

#include "framework/assets/asset_wrappers.h"
#include "framework/framework.h"
#include "progression/abilities/ability_levels.h"
#include "progression/abilities/ability_pair.h"
#include "progression/abilities/loadout_widgets.h"

namespace fizzwick {

void MainViewAbilitySelection::Describe(Fields& fields) {
    fields.Required("slotButtons", slotButtons_);
    fields.Required("slotIcons", slotIcons_);
    fields.Required("activeBorders", activeBorders_);
    fields.Required("container", container_);
    fields.Required("buttonTemplate", buttonTemplate_);
}

void MainViewAbilitySelection::OnEnable() {
    ShowRow(std::nullopt);
    for (size_t slot = 0; slot < slotButtons_.size(); ++slot) {
        Listen(slotButtons_[slot]->onClick, [this, slot] { ToggleRow(slot); });
    }
    Listen(Events::Instance()->OnAbilityChanged, &MainViewAbilitySelection::Init);
}

void MainViewAbilitySelection::OnCancel(UiEvent& event) {
    // Cancel closes an open row first; only with no row open does it go on to the next handler.
    if (!openSlot_) return event.PassOn();
    CloseRow();
}

void MainViewAbilitySelection::Init() const {
    const AbilityPair pair = AbilityPair::OfPlayer();
    for (size_t slot = 0; slot < slotIcons_.size(); ++slot) pair.ShowIcon(slot, *slotIcons_[slot]);
}

void MainViewAbilitySelection::ToggleRow(size_t slot) {
    if (openSlot_ == slot) return CloseRow();
    const std::vector<const AbilityDataAsset*> bought = BoughtAbilities();
    // An empty row would also have no first child to take the focus below.
    if (bought.empty()) return;

    // Closing only hides the row, so its old buttons are still here. They must go at once, or
    // child 0 would be one of them.
    for (const Ref<Node>& old : container_->Children()) old->DestroyNow();
    ShowRow(slot);
    for (const AbilityDataAsset* ability : bought) {
        const Ref<LoadoutButton> button = Instantiate(buttonTemplate_, *container_);
        button->Init(*ability);
        button->SetActiveBorderState(ability->Guid == AbilityPair::OfPlayer().guids[slot]);
        button->Listen(button->OnButtonClicked, [this, ability] { Pick(ability->Guid); });
    }
    Focus(container_->Child(0));
}

void MainViewAbilitySelection::ShowRow(std::optional<size_t> slot) {
    openSlot_ = slot;
    container_->SetActive(slot.has_value());
    // An empty `slot` equals no index, so closing turns both borders off.
    for (size_t each = 0; each < activeBorders_.size(); ++each) activeBorders_[each]->SetActive(slot == each);
}

void MainViewAbilitySelection::CloseRow() {
    // Comes before ShowRow, which clears the slot that is read here. Without an open row, `value`
    // throws.
    Focus(slotButtons_.at(openSlot_.value()));
    ShowRow(std::nullopt);
}

void MainViewAbilitySelection::Pick(const std::string& guid) {
    // A refused ability leaves the saved pair alone, but the row closes all the same.
    if (AbilityPair pair = AbilityPair::OfPlayer(); pair.Place(openSlot_.value(), guid)) pair.ApplyAndSave();
    CloseRow();
}

}  // namespace fizzwick
