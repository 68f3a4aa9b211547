/*
 * Runs one player's slot on the selection screen, where abilities are picked card by card.
 * loadoutIndex_ points at the card being chosen: ConfirmLoadout moves it on and CancelLoadout
 * moves it back, and confirming the last card sets ready_ instead of moving. A card's Index
 * records which choice it holds, with -1 for none, and LoadoutInUse searches these. ResetSlot
 * returns the slot to its unoccupied state.
 */
#include "progression/abilities/character_selection.h"

#include "framework/config/config.h"
#include "framework/framework.h"

namespace fizzwick {

void Loadout::Describe(Fields& fields) {
    fields.Required("nameText", nameText_);
    fields.Required("descriptionText", descriptionText_);
    fields.Required("inactiveBackground", inactiveBackground_);
    fields.Required("inactiveIcon", inactiveIcon_);
    fields.Required("activeBackground", activeBackground_);
    fields.Required("activeIcon", activeIcon_);
    fields.Required("infoArea", infoArea_);
    fields.Required("buttonImage", buttonImage_);
    fields.Optional("infoAreaClosedValue", infoAreaClosedValue_);
    fields.Optional("infoAreaOpenValue", infoAreaOpenValue_);
}

void Loadout::Init(const AbilityDataAsset& info) {
    CurrentAbility = &info;
    nameText_->SetTerm(info.Name.Key());
    descriptionText_->SetTerm(info.Description.Key());
    inactiveIcon_->SetSprite(info.Icon);
    activeIcon_->SetSprite(info.Icon);
}

// An inactive card begins no wait, and would otherwise stay busy for good.
void Loadout::Init(const AbilityDataAsset& info, float delay) {
    // A call during the wait is dropped, not queued, so the ability of the first call is the one
    // that appears.
    if (!IsActiveAndEnabled() || std::exchange(UpdateInProgress, true)) return;
    // `info` is captured by reference, so the asset has to outlive the delay.
    After(delay, [this, &info] {
        Init(info);
        UpdateInProgress = false;
    });
}

// Takes the images from the given nodes in place of the described fields, and redraws nothing.
void Loadout::FillData(const AbilityDataAsset& ability, const Node& icon, const Node& active) {
    CurrentAbility = &ability;
    inactiveBackground_ = Get<Image>();
    inactiveIcon_ = icon.Get<Image>();
    activeIcon_ = active.Get<Image>();
}

void Loadout::SetState(bool visible, bool active) {
    inactiveIcon_->SetActive(visible);
    activeBackground_->SetActive(active);
    SetDescriptionVisibility(false);
    if (visible) {
        GetNode().SetAsLastSibling();
    } else {
        // A hidden card gives up its choice, so that LoadoutInUse no longer counts it.
        Index = -1;
    }
}

void Loadout::SetDescriptionVisibility(bool show) {
    DescriptionVisible = show;
    descriptionText_->SetActive(show);
    infoArea_->fill = show ? infoAreaOpenValue_ : infoAreaClosedValue_;
}

void Loadout::SetColors(Color inactiveColor, Color activeColor) const {
    inactiveBackground_->color = inactiveColor;
    activeBackground_->color = infoArea_->color = buttonImage_->color = activeColor;
}

void CharacterSelection::Describe(Fields& fields) {
    fields.Required("Loadouts", Loadouts);
    fields.Required("DisabledColor", disabledColor_);
    fields.Required("playerNameText", playerNameText_);
    fields.Required("readyText", readyText_);
    fields.Required("infoText", infoText_);
    fields.Required("selectionBackground", selectionBackground_);
    fields.Required("playerMask", playerMask_);
}

// Does not rewind loadoutIndex_, so it opens the first card only on a slot that is new or has been
// reset.
void CharacterSelection::Init(std::string playerName, Color inactiveColor, Color activeColor,
                              const AbilityDataAsset& defaultLoadout, int player) {
    PlayerName = std::move(playerName);
    playerNameText_->SetText(PlayerName);
    playerIndex = player;
    SetOccupied(true);
    SetColors(inactiveColor, activeColor);
    OpenCard(defaultLoadout, 0);
}

void CharacterSelection::Init(std::string playerName, Color inactiveColor, Color activeColor,
                              const AbilityDataAsset& leftAbility, const AbilityDataAsset& rightAbility, int player) {
    Init(std::move(playerName), inactiveColor, activeColor, leftAbility, player);
    // With two cards, this confirms the left ability and opens the right one, and the next call
    // confirms that and makes the slot ready. SetReady(false) then takes the ready state back,
    // which leaves both cards filled in and the player still to confirm.
    ConfirmLoadout(&rightAbility, 1);
    ConfirmLoadout(nullptr, -1);
    SetReady(false);
}

void CharacterSelection::SetOccupied(bool occupied) {
    Initialized = occupied;
    infoText_->SetActive(!occupied);
    playerMask_->SetActive(occupied);
    playerNameText_->SetActive(occupied);
}

void CharacterSelection::OpenCard(const AbilityDataAsset& ability, int index) const {
    Loadout& card = CurrentLoadout();
    card.Init(ability);
    // SetState keeps the Index of a visible card, so the value set here survives the next line.
    card.Index = index;
    card.SetState(true, true);
}

void CharacterSelection::ConfirmLoadout(const AbilityDataAsset* nextLoadout, int nextIndex) {
    if (ready_) return;
    CurrentLoadout().SetState(true, false);
    // With two cards, the first confirmation moves from card 0 to card 1; the second stays on card
    // 1 and sets ready. Further calls return at the top until ready is taken back.
    if (loadoutIndex_ + 1 == Loadouts.size()) return SetReady(true);
    ++loadoutIndex_;
    // A card opened without an ability shows the empty slot's, rather than nothing at all.
    OpenCard(nextLoadout ? *nextLoadout : *Config::Instance()->DummyAbility, nextIndex);
}

// Undoes one step. A ready slot just reopens its last card; otherwise the current card is hidden
// and the one before it becomes active again. On the first card nothing changes, and false tells
// the caller that there was no step to undo.
bool CharacterSelection::CancelLoadout() {
    if (ready_) {
        SetReady(false);
    } else if (loadoutIndex_ == 0) {
        return false;
    } else {
        CurrentLoadout().SetState(false, false);
        --loadoutIndex_;
    }
    CurrentLoadout().SetState(true, true);
    return true;
}

void CharacterSelection::SetReady(bool ready) {
    ready_ = ready;
    readyText_->SetActive(ready);
}

void CharacterSelection::ResetLoadoutSelection() {
    SetReady(false);
    loadoutIndex_ = 0;
    // Hiding the cards also clears their Index, so this has to come before OpenCard gives the
    // first one its choice.
    for (const Ref<Loadout>& card : Loadouts) card->SetState(false, false);
    const Config& config = *Config::Instance();
    OpenCard(config.EnabledAbilities.empty() ? *config.DummyAbility : *config.EnabledAbilities.front(), 0);
}

void CharacterSelection::ResetSlot() {
    // -1 stands for not assigned. Init sets playerIndex again but leaves the other two alone.
    playerIndex = ColorIndex = ActiveDeviceIndex = -1;
    SetOccupied(false);
    SetColors(disabledColor_, disabledColor_);
    ResetLoadoutSelection();
    SetActive(false);
}

void CharacterSelection::SetColors(Color inactive, Color active) const {
    selectionBackground_->color = inactive;
    for (const Ref<Loadout>& card : Loadouts) card->SetColors(inactive, active);
}

// Confirmed cards count as well as the open one, since they keep their Index. Asking for -1 would
// match hidden cards.
bool CharacterSelection::LoadoutInUse(int index) const {
    return std::ranges::any_of(Loadouts, [index](const Ref<Loadout>& card) { return card->Index == index; });
}

}  // namespace fizzwick
