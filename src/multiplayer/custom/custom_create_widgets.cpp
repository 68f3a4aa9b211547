/*
 * Turns clicks on the set-up controls into signals, presses of other buttons or an arena event,
 * and draws an arena's floor plan. The toggles keep no flag of their own: whether a mark node is
 * active is the state, so what is shown and what is read can't drift apart.
 */
#include "multiplayer/custom/custom_create_widgets.h"

#include "framework/buttons/open_close_button.h"
#include "framework/config/mode_config.h"
#include "framework/framework.h"
#include "framework/widgets/option_selector.h"

namespace fizzwick {
namespace {

// Content is tested before type, so a block or a spawn standing on a floor cell gets its own
// colour, not the floor's.
Color ColorInPlan(const Simulation::MapLayoutCell& cell) {
    using enum Simulation::CellContent;
    if (cell.Content == FixedBlock) return Color::Rgb(0x7F8AC8);
    if (cell.Content == DestructibleBlock) return Color::Rgb(0xE0A055);
    if (cell.Content == PlayerSpawn) return Theme::Get().text;
    return cell.Type == Simulation::CellType::Floor ? Color::Rgb(0x5FC4AE) : Theme::Get().rare;
}

}  // namespace

void OptionToggle::Describe(Fields& fields) {
    fields.Required("buttons", buttons_);
    fields.Required("checkmarkImage", checkmarkImage_);
}

void OptionToggle::OnEnable() {
    for (const Ref<Button>& button : buttons_) {
        // All the buttons flip the same mark. The flip comes before the signal, so a listener that
        // reads IsOn gets the new value.
        Listen(button->onClick, [this] {
            SetOn(!IsOn());
            OnOptionChanged.Raise();
        });
    }
}

bool OptionToggle::IsOn() const {
    return checkmarkImage_->ActiveSelf();
}

void OptionToggle::SetOn(bool on) {
    checkmarkImage_->SetActive(on);
}

void PowerUpSelector::ToggleButton::Describe(Fields& fields) {
    fields.Required("Button", button);
    fields.Required("StopImage", stopImage);
}

void PowerUpSelector::Describe(Fields& fields) {
    fields.Required("bombCapactity", bombCapactity_);
    fields.Required("bombRange", bombRange_);
    fields.Required("speed", speed_);
}

void PowerUpSelector::OnEnable() {
    for (const ToggleButton* toggle : {&bombCapactity_, &bombRange_, &speed_}) {
        // The captured pointer is to a member of this component, not to the loop's temporary list,
        // so it outlasts the loop.
        Listen(toggle->button->onClick, [this, toggle] {
            toggle->SetOn(!toggle->IsOn());
            OnPowerUpStateChanged.Raise();
        });
    }
}

void PowerUpSelector::SetStates(bool bombCapacity, bool bombRange, bool speed) {
    bombCapactity_.SetOn(bombCapacity);
    bombRange_.SetOn(bombRange);
    speed_.SetOn(speed);
}

void AbilityButton::Describe(Fields& fields) {
    fields.Required("onButton", onButton_);
    fields.Required("offButton", offButton_);
}

void AbilityButton::OnEnable() {
    // The choice is made at each click, not once on enabling, because the pair's state changes
    // between clicks.
    Listen(Get<Button>()->onClick, [this] { (onButton_->IsInteractable() ? onButton_ : offButton_)->Click(); });
}

void AcceptOnCancel::Describe(Fields& fields) {
    fields.Required("acceptButton", acceptButton_);
}

void AcceptOnCancel::OnCancel(UiEvent& event) {
    event.Use();
    ClickBack(acceptButton_);
}

void OptionSelectorNavigationRedirect::Describe(Fields& fields) {
    fields.Required("targetSelector", targetSelector_);
}

void OptionSelectorNavigationRedirect::OnMove(MoveEvent& event) {
    targetSelector_->OnMove(event);
}

void CustomArenaButton::Describe(Fields& fields) {
    fields.Required("mapPreset", mapPreset_);
    fields.Required("marker", marker_);
}

void CustomArenaButton::OnEnable() {
    Listen(Get<Button>()->onClick, [this] { Events::Instance()->FireOnArenaTypeSelected(*mapPreset_); });
}

void CustomArenaButton::MarkIfChosen(const MapPreset& chosen) {
    // Compares GUIDs, not addresses, since the chosen preset can be an edited copy of the one held
    // here.
    marker_->SetActive(chosen.Guid == mapPreset_->Guid);
}

void ArenaPlan::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Required("mapPreset", mapPreset_);
}

void ArenaPlan::Paint(Painter& painter) {
    const Rect bounds = PaddedBounds();
    const Vec2 cells(mapPreset_->GridWidth, mapPreset_->GridHeight);
    // The smaller scale keeps cells square and the whole grid inside. For 15 by 10 cells in 300 by
    // 100, the scales are 20 and 10, so a cell is 10 wide and the plan takes 150 of the width.
    const float side = std::min(bounds.Size().x / cells.x, bounds.Size().y / cells.y);
    for (const Simulation::MapLayoutCell& cell : mapPreset_->MapLayoutData) {
        if (cell.Type == Simulation::CellType::Invalid) continue;
        // A layout counts from its middle, and upwards.
        const Vec2 at = bounds.Center() + side * (Vec2(cell.X, -cell.Y) - 0.5f);
        // The half cell taken off puts cell (0, 0) squarely on the middle. With a side of 10, cell
        // (2, 1) runs from 15 to 25 right of the middle and from 15 to 5 above it.
        painter.Box({at, at + side}, ColorInPlan(cell));
    }
}

}  // namespace fizzwick
