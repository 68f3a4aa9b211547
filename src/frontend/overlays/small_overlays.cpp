/*
 * Small behaviours around loading and typing: input is off while the loading view shows, and text
 * fields report their focus through Events.
 */
#include "frontend/overlays/small_overlays.h"

#include "framework/framework.h"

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

void InputFieldManager::OnStart() {
    // Searched once, at the start: fields created later are not reported.
    for (const Ref<InputField>& field : FindComponents<InputField>(Among::All)) {
        Listen(field->onSelect, [] { Events::Instance()->FireOnInputFieldSelectionChanged(true); });
        Listen(field->onDeselect, [] { Events::Instance()->FireOnInputFieldSelectionChanged(false); });
    }
}

}  // namespace fizzwick
