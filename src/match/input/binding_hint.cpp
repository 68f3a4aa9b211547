/*
 * Keeps an action's hint in step with the device in use. Enabling it, a change of device and a
 * change of bindings all lead to the same refresh, which works everything out anew from the
 * current binding source.
 */
#include "match/input/binding_hint.h"

#include "engine/host.h"
#include "framework/collections/sprite_collection_database.h"
#include "framework/framework.h"

namespace fizzwick {

void BindingHint::Describe(Fields& fields) {
    fields.Required("action", action_);
    fields.Required("keyCap", keyCap_);
    fields.Required("key", key_);
    fields.Required("glyph", glyph_);
}

void BindingHint::OnEnable() {
    PlayerActionManager& manager = *PlayerActionManager::Instance();
    Listen(manager.ActiveInputDeviceChangedEvent, &BindingHint::Refresh);
    Listen(manager.BindingsChangedEvent, &BindingHint::Refresh);
    Refresh();
}

void BindingHint::Refresh() {
    const BindingSourceType source = PlayerActionManager::Instance()->CurrentBindingSource;
    const bool usesPad = source == BindingSourceType::DeviceBindingSource;
    // The mouse source stands for fingers on a mobile host only; elsewhere a mouse user is shown
    // the key.
    const bool usesFingers = source == BindingSourceType::MouseBindingSource && Host::Current().IsMobile();
    const std::unique_ptr<InputActions> set = PlayerActionManager::LoadBindings(!usesPad);
    // This refers into the loaded set, which therefore has to live until the end of the method.
    const std::vector<InputBinding>& bindings = PlayerActionManager::Find(*set, action_)->Bindings();

    const bool shown = !usesFingers && !bindings.empty();
    keyCap_->SetActive(shown && !usesPad);
    glyph_->SetActive(shown && usesPad);
    // An unbound action must leave here, as an empty list has no front or back.
    if (!shown) return;
    // Of a stick and the d-pad, the second has the clearer glyph.
    const bool steers = action_ <= PlayerActionManager::Actions::Right;
    const InputBinding binding = steers ? bindings.back() : bindings.front();
    key_->SetText(binding.Name());
    glyph_->SetSprite(SpriteCollectionDatabase::Instance()->GetControllerSprite(binding.GetPadControl()));
}

}  // namespace fizzwick
