/*
 * Samples once a frame which hotkey actions are held, and keeps the list of hotkeys whose glyphs
 * follow the current platform. A change of input device sets the platform in HotKeySystem and then
 * has the registered hotkeys refresh, which makes them ask HotKeyManager for sprites of that
 * platform. Triggers take the other path: hotkeys compare their actions with the list of the
 * latest sample.
 */
#include "match/input/hot_key_manager.h"

#include "backend/integrations/partner/pelvaro_manager.h"
#include "engine/host.h"
#include "framework/framework.h"
#include "framework/input/player_action_manager.h"
#include "match/input/hot_key.h"

namespace fizzwick {
namespace {

// The pairs hold references into the set, so they must not outlive it.
std::array<std::pair<const PlayerAction&, HotKeyAction>, 16> HotKeysOf(const InputActions& set) {
    using enum HotKeyAction;
    return {{{set.HotkeyAction3, Action3},
             {set.HotkeyAction4, Action4},
             {set.HotkeyLB, LeftBumper},
             {set.HotkeyRB, RightBumper},
             {set.HotkeyLT, LeftTrigger},
             {set.HotkeyRT, RightTrigger},
             {set.HotkeyDPadLeft, DPadLeft},
             {set.HotkeyDPadRight, DPadRight},
             {set.HotkeyDPadUp, DPadUp},
             {set.HotkeyDPadDown, DPadDown},
             {set.HotkeyCommandOne, CommandOne},
             {set.HotkeyCommandTwo, CommandTwo},
             {set.HotkeyLeftStickButton, LeftStickButton},
             {set.HotkeyRightStickButton, RightStickButton},
             {set.HotkeyPlus, Plus},
             {set.HotkeyMinus, Minus}}};
}

HotKeyPlatform GamepadPlatform(HotKeyPlatform current) {
    switch (Host::Current().GetPlatform()) {
        case Platform::PS4: return HotKeyPlatform::PlayStation;
        case Platform::XboxOne: return HotKeyPlatform::XBox;
        case Platform::Switch: return current;  // The console tells how its controllers are held.
        default: return HotKeyPlatform::GenericController;
    }
}

}  // namespace

void HotKeySystem::RegisterHotKey(HotKey& hotKey) {
    // Registering twice thus leaves a single entry, moved to the end.
    UnregisterHotKey(hotKey);
    allHotKeys_.emplace_back(&hotKey);
}

void HotKeySystem::UnregisterHotKey(HotKey& hotKey) {
    // Does nothing for a hotkey that was never registered, such as one destroyed before it found
    // its screen.
    std::erase(allHotKeys_, Ref<HotKey>(&hotKey));
}

void HotKeySystem::UpdateHotKeys() {
    for (const Ref<HotKey>& hotKey : allHotKeys_) hotKey->UpdateStatus();
}

void HotKeySpritePerAction::Describe(Fields& fields) {
    fields.Required("hotKeyAction", hotKeyAction);
    fields.Required("hotKeySprite", hotKeySprite);
}

void HotKeyDefinition::Describe(Fields& fields) {
    fields.Required("hotKeyPlatform", hotKeyPlatform);
    fields.Required("hotKeySpritePerActions", hotKeySpritePerActions);
}

void HotKeyManager::Describe(Fields& fields) {
    fields.Required("hotKeyDefinitions", hotKeyDefinitions_);
    fields.Optional("debugModeEnabled", debugModeEnabled_);
    fields.Optional("pressedButtons", pressedButtons_);
}

Sprite HotKeyManager::GetHotKeySprite(HotKeyAction action) const {
    for (const HotKeyDefinition& definition : hotKeyDefinitions_) {
        // The search goes on after a definition that lacks the action, so several definitions may
        // share a platform and complete each other.
        if (definition.hotKeyPlatform != HotKeySystem::Instance()->currentHotKeyPlatform) continue;
        for (const HotKeySpritePerAction& glyph : definition.hotKeySpritePerActions) {
            if (glyph.hotKeyAction == action) return glyph.hotKeySprite;
        }
    }
    return {};
}

std::pair<Sprite, Sprite> HotKeyManager::GetDoubleActionHotKeySprites(HotKeyAction first, HotKeyAction second) const {
    return {GetHotKeySprite(first), GetHotKeySprite(second)};
}

void HotKeyManager::OnEnable() {
    // Before any hotkey updates, wherever it stands in the scene.
    Listen(App::Current().On(Phase::Interact), &HotKeyManager::Sample);
    // The sampling does not look at the device, so the platform changes through this event, apart
    // from the override in Sample.
    Listen(PlayerActionManager::Instance()->ActiveInputDeviceChangedEvent, &HotKeyManager::OnActiveInputDeviceChanged);
}

void HotKeyManager::Sample() {
    // Repeated in each sample, so it also overrides what the last change of device has chosen.
    if (PelvaroManager::Instance()->Pelvaro) {
        HotKeySystem::Instance()->currentHotKeyPlatform = HotKeyPlatform::GenericController;
    }
    // Without an action set the list stays empty, which the hotkeys read as everything having been
    // let go.
    pressedHotKeyActions.clear();
    // Hotkeys listen to the first position alone; the gamepads of further local players do not
    // trigger them.
    if (const InputActions* set = PlayerActionManager::Instance()->ActionsOf(0)) {
        for (const auto& [action, hotKey] : HotKeysOf(*set)) {
            if (action.IsHeld()) pressedHotKeyActions.push_back(hotKey);
        }
    }
    if (pressedButtons_) ShowPressed();
}

void HotKeyManager::ShowPressed() const {
    // Set in each sample, so the label follows the debug switch while the game runs.
    pressedButtons_->SetActive(debugModeEnabled_);
    if (!debugModeEnabled_) return;
    std::string text;
    for (const HotKeyAction action : pressedHotKeyActions) text += fmt::format("{}, ", EnumName(action));
    pressedButtons_->SetText(text);
}

void HotKeyManager::OnActiveInputDeviceChanged(BindingSourceType source) {
    HotKeySystem& system = *HotKeySystem::Instance();
    // The platform has to be in place before the refresh below, which reads it. Any source but a
    // gamepad gives None, for which a hotkey has no behaviour: its glyphs vanish and it cannot
    // trigger.
    system.currentHotKeyPlatform = source == BindingSourceType::DeviceBindingSource
                                       ? GamepadPlatform(system.currentHotKeyPlatform)
                                       : HotKeyPlatform::None;
    system.UpdateHotKeys();
}

}  // namespace fizzwick
