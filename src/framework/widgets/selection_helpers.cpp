/*
 * Moves the focus to a node when it appears or on request, and turns focus changes into events.
 * Taking the focus on enable is skipped while the UI is initialising, whereas OnStart takes it
 * regardless.
 */
#include "framework/widgets/selection_helpers.h"

#include "engine/ui.h"
#include "framework/framework.h"
#include "framework/layers/focus.h"

namespace fizzwick {

void ManualSelect::Describe(Fields& fields) {
    fields.Action("SetSelectable", &ManualSelect::SetSelectable);
}

void ManualSelect::SetSelectable() const {
    if (GetNode().ActiveInHierarchy()) Focus(&GetNode());
}

void SetSelectedOnEnable::OnEnable() {
    if (!UIManager::Instance()->Initializing) TakeFocus();
}

void SetSelectedOnEnable::TakeFocus() const {
    // The old selection goes first, so Focus starts from none.
    EventSystem::Current().ClearSelection();
    Focus(&GetNode());
}

void SetSelectedObjectOnEnable::Describe(Fields& fields) {
    fields.Required("objectToSelect", objectToSelect_);
    fields.Optional("OnEnabledEventReceived", OnEnabledEventReceived);
}

void SetSelectedObjectOnEnable::OnEnable() {
    // Selected before the event is raised, so listeners run after the request for the focus.
    EventSystem::Current().Select(objectToSelect_);
    OnEnabledEventReceived.Raise();
}

void Selectivator::Describe(Fields& fields) {
    fields.Optional("selectivatorMode", selectivatorMode_);
    fields.Optional("onNormalMethodCall", onNormalMethodCall_);
    fields.Optional("onSelectedMethodCall", onSelectedMethodCall_);
    fields.Action("CallSelectedMethod", &Selectivator::CallSelectedMethod);
    fields.Action("CallNormalMethod", &Selectivator::CallNormalMethod);
}

void Selectivator::OnSelect(UiEvent&) {
    // Other modes ignore the focus, though both calls can still be made as actions.
    if (selectivatorMode_ == SelectivatorMode::MethodCall) CallSelectedMethod();
}

void Selectivator::OnDeselect(UiEvent&) {
    if (selectivatorMode_ == SelectivatorMode::MethodCall) CallNormalMethod();
}

}  // namespace fizzwick
