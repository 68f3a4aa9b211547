/*
 * Moves one visible icon along a row as its player changes slot. Entry 0 of icons_ means unseated
 * and entry n + 1 means slot n, so activeIndex_ runs one ahead of the player index. GoToSlot is
 * where activeIndex_ changes; ResetAll, Hide and the next and previous actions go through it.
 */
#include "match/input/local_multiplayer/controller.h"

#include "framework/framework.h"

namespace fizzwick {

void Controller::Icon::Describe(Fields& fields) {
    fields.Required("iconImage", iconImage);
    fields.Optional("checkMark", checkMark);
}

void Controller::Icon::SetImageEnabled(bool enabled) const {
    iconImage->SetActive(enabled);
}

void Controller::Icon::SetCheckMarkEnabled(bool enabled) const {
    if (checkMark) checkMark->SetActive(enabled);
}

void Controller::Icon::Reset() const {
    SetImageEnabled(false);
    SetCheckMarkEnabled(false);
}

void Controller::Describe(Fields& fields) {
    fields.Required("gamepadSprite", gamepadSprite_);
    fields.Required("keyboardSprite", keyboardSprite_);
    fields.Required("icons", icons_);
    fields.Action("GoToNextSlot", &Controller::GoToNextSlot);
    fields.Action("GoToPreviousSlot", &Controller::GoToPreviousSlot);
    fields.Action("SetGamepadSprite", &Controller::SetGamepadSprite);
    fields.Action("SetKeyboardSprite", &Controller::SetKeyboardSprite);
}

void Controller::ResetAll() {
    for (const Icon& icon : icons_) icon.Reset();
    GoToSlot(-1);
}

void Controller::Hide() {
    // ResetAll comes first because it ends by showing entry 0. The player is then unseated, and a
    // later GoToSlot brings an icon back.
    ResetAll();
    icons_.front().SetImageEnabled(false);
}

void Controller::GoToSlot(int playerIndex) {
    // With five icons, -1 to 3 pass. There is no wrapping: a step past either end returns here,
    // and IsReady keeps its value.
    if (playerIndex < -1 || playerIndex + 1 >= std::ssize(icons_)) return;
    IsReady = false;
    // The old icon is reset before the new one is shown, so going to the current slot leaves its
    // icon visible but without the check mark.
    icons_[std::exchange(activeIndex_, playerIndex + 1)].Reset();
    icons_[activeIndex_].SetImageEnabled(true);
}

void Controller::SetSlotStatus(bool confirmed) {
    IsReady = confirmed;
    icons_[activeIndex_].SetCheckMarkEnabled(confirmed);
}

void Controller::SetSprite(const Sprite& sprite) {
    for (const Icon& icon : icons_) icon.iconImage->SetSprite(sprite);
}

}  // namespace fizzwick
