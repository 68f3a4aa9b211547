/*
 * Small components that mostly deal with input: the loading view turns the event system off while
 * it is shown, the typing hint watches for a pad in a text field, and the field manager relays
 * focus changes to the event bus. Another loads the menu scene as soon as it is enabled. They keep
 * no state in common.
 */
#include "framework/overlays/small_overlays.h"

#include "engine/host.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "framework/framework.h"
#include "framework/overlays/toast_notifications_manager.h"

namespace fizzwick {

void LoadingView::onShow() {
    EventSystem::Current().SetEnabled(false);
}

void LoadingView::onHide() {
    EventSystem::Current().SetEnabled(true);
}

void StartGameButton::OnEnable() {
    Scenes::Instance().Load("MenuNew");
}

void TypingHint::Update() {
    const Ref<Node> selected = EventSystem::Current().Selected();
    const Ref<InputField> field = selected ? selected->Get<InputField>() : nullptr;
    if (!field || !field->IsEditing()) {
        // Leaving the field, or ending the edit, makes the hint ready to be shown again.
        hintedFor_ = nullptr;
        return;
    }
    // Asked on each update, so a player who turns to the pad in the middle of an edit still gets
    // the hint.
    const bool byPad = RawInput::Current().LastInputType() == BindingSourceType::DeviceBindingSource;
    // Once, and not again for each field that the pad steps through.
    if (!byPad || hintedFor_ || Host::Current().HasScreenKeyboard()) return;
    hintedFor_ = selected;
    ToastNotificationsManager::Instance()->ShowInfo(Translate("Shared/TypeOnKeyboardText"));
}

void InputFieldManager::OnStart() {
    for (const Ref<InputField>& field : FindComponents<InputField>(Among::All)) {
        Listen(field->onSelect, [] { Events::Instance()->FireOnInputFieldSelectionChanged(true); });
        Listen(field->onDeselect, [] { Events::Instance()->FireOnInputFieldSelectionChanged(false); });
    }
}

}  // namespace fizzwick
