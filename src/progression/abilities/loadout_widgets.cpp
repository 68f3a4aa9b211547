/*
 * Draws and changes the abilities in play through small components that hold no shared state of
 * their own: the player's pair and the configuration keep it. Stepping a slot with a pad applies a
 * new pair, and the icon updater redraws from the player's pair on every OnAbilityChanged. The
 * ability switches work on the configuration's enabled abilities instead. A LoadoutButton changes
 * nothing itself; it reports its click to whoever listens.
 */
#include "progression/abilities/loadout_widgets.h"

#include "engine/animation.h"
#include "engine/input.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "progression/abilities/ability_levels.h"
#include "progression/abilities/ability_pair.h"

namespace fizzwick {
namespace {

constexpr float kSwell = 1.2f;
constexpr float kSwellSeconds = 0.3f;

/// To the next bought ability that the other slot does not hold.
void StepSlot(size_t slot) {
    const std::vector<const AbilityDataAsset*> bought = BoughtAbilities();
    // With a single bought ability that the other slot already holds, the loop below would never
    // end.
    if (bought.size() < 2) return;

    AbilityPair pair = AbilityPair::OfPlayer();
    do {
        const auto current = std::ranges::find(bought, pair.guids[slot], &AbilityDataAsset::Guid);
        // Wraps round after the last ability, and also starts at the first if the slot's own is
        // not among the bought ones, since `find` then gives the end. With A, B and C bought and
        // the pair A and B, slot 0 passes over B and lands on C. With only A and B bought it comes
        // back to A.
        pair.guids[slot] = (bought.end() - current > 1 ? current[1] : bought.front())->Guid;
    } while (pair.guids[0] == pair.guids[1]);
    pair.Apply();
}

bool IsEnabled(const AbilityDataAsset* ability) {
    return std::ranges::count(Config::Instance()->EnabledAbilities, ability) > 0;
}

void ShowState(const AbilitiesSelector::AbilityToggle& toggle) {
    toggle.StopImage->color = IsEnabled(toggle.Ability) ? Color{0, 0, 0, 0} : Color{1, 0, 0, 1};
}

}  // namespace

void LoadoutButton::Describe(Fields& fields) {
    fields.Required("icon", icon_);
    fields.Required("activeBorder", activeBorder_);
}

void LoadoutButton::OnCreate() {
    // Taken before any swelling, so that both tweens aim at fixed sizes: a button of scale 0.5
    // grows to 0.6 and returns to 0.5, even if the focus changes midway.
    startScale_ = GetNode().LocalScale();
    Listen(Get<Button>()->onClick, [this] { OnButtonClicked.Raise(*this); });
}

void LoadoutButton::Init(const AbilityDataAsset& ability) {
    CurrentAbility = &ability;
    GetNode().SetName(ability.Guid);
    icon_->SetSprite(ability.Icon);
}

void LoadoutButton::OnSelect(UiEvent&) {
    TweenLocalScale(GetNode(), startScale_ * kSwell, kSwellSeconds);
}

void LoadoutButton::OnDeselect(UiEvent&) {
    TweenLocalScale(GetNode(), startScale_, kSwellSeconds);
}

void LoadoutButtonUpdater::Describe(Fields& fields) {
    fields.Required("icons", icons_);
}

void LoadoutButtonUpdater::OnEnable() {
    Listen(Events::Instance()->OnAbilityChanged, &LoadoutButtonUpdater::Refresh);
    // The signal only tells of later changes, so the icons need a first drawing here.
    Refresh();
}

void LoadoutButtonUpdater::Refresh() const {
    const AbilityPair pair = AbilityPair::OfPlayer();
    for (size_t slot = 0; slot < icons_.size(); ++slot) pair.ShowIcon(slot, *icons_[slot]);
}

void LoadoutInstantSelectComponent::Describe(Fields& fields) {
    fields.Optional("playerNum", playerNum);
    fields.Optional("instantSelectEnabled", instantSelectEnabled);
}

void LoadoutInstantSelectComponent::Update() {
    const std::vector<InputDevice*>& pads = InputDevices::Current().Attached();
    // Checked on every frame, as pads can come and go. A playerNum of 2 needs two attached pads
    // and reads index 1.
    if (!instantSelectEnabled || playerNum < 1 || playerNum > std::ssize(pads)) return;

    const InputDevice& pad = *pads[static_cast<size_t>(playerNum - 1)];
    // If both sides are pressed in the same frame, only slot 0 steps.
    if (pad.WasPressed(PadControl::LeftBumper) || pad.WasPressed(PadControl::LeftTrigger)) {
        StepSlot(0);
    } else if (pad.WasPressed(PadControl::RightBumper) || pad.WasPressed(PadControl::RightTrigger)) {
        StepSlot(1);
    }
}

void AbilitiesSelector::AbilityToggle::Describe(Fields& fields) {
    fields.Required("Button", Button);
    fields.Required("StopImage", StopImage);
    fields.Required("Ability", Ability);
}

void AbilitiesSelector::Describe(Fields& fields) {
    fields.Required("toggles", toggles_);
}

// Each switch shows the configuration itself, which keeps the state that it refused or that another switch set.
void AbilitiesSelector::OnStart() {
    for (const AbilityToggle& toggle : toggles_) {
        ShowState(toggle);
        Listen(toggle.Button->onClick, [toggle] {
            Config::Instance()->SetAbilityState(toggle.Ability->Guid, !IsEnabled(toggle.Ability));
            ShowState(toggle);
        });
    }
}

}  // namespace fizzwick
