/*
 * Small components that join buttons to other events: a layer change locks a button for a while, a
 * click or a cancel is passed on to another button, and nodes are switched with the selection.
 * They hold little state and act through listeners and handlers.
 */
#include "framework/buttons/button_helpers.h"

#include "framework/buttons/open_close_button.h"
#include "framework/framework.h"

namespace fizzwick {

void ButtonDelay::Describe(Fields& fields) {
    fields.Needs<Button>();
    fields.Optional("time", time_);
    fields.Optional("reactToLayer", reactToLayer_);
    fields.Optional("reactToAction", reactToAction_);
}

void ButtonDelay::OnStart() {
    // With Layer::None nothing is listened to, and the button is not locked from here.
    if (reactToLayer_ != Layer::None) Listen(Events::Instance()->OnLayerChange, &ButtonDelay::OnLayerChange);
}

void ButtonDelay::OnLayerChange(Layer layer, UIAction action) {
    // Both the layer and the action must match.
    if (layer != reactToLayer_ || action != reactToAction_) return;
    Get<Button>()->SetInteractable(false);
    SceneTimer::Instance()->Add(time_, {this, [this] { Get<Button>()->SetInteractable(true); }});
}

void ButtonInvoker::Describe(Fields& fields) {
    fields.Required("buttonToInvoke", buttonToInvoke_);
    fields.Required("buttonToInvokeFrom", buttonToInvokeFrom_);
}

void ButtonInvoker::OnEnable() {
    // OnDisable() clears this listener, so enabling again does not turn one click into two.
    Listen(buttonToInvokeFrom_->onClick, [this] { buttonToInvoke_->Click(); });
}

// Everybody's listeners, not only its own.
void ButtonInvoker::OnDisable() {
    if (buttonToInvokeFrom_) buttonToInvokeFrom_->onClick.Clear();
}

void EnableOnSelect::Describe(Fields& fields) {
    fields.Optional("activeOnSelect", activeOnSelect_);
    fields.Optional("activeOnDeselect", activeOnDeselect_);
}

// A layer selects its first control as it opens, which is before that control's start.
void EnableOnSelect::OnStart() {
    // The selection may thus have happened already, so the state is read here instead of waiting
    // for an event.
    Apply(EventSystem::Current().Selected() == &GetNode());
}

void EnableOnSelect::Apply(bool selected) const {
    // The second loop has the last word: a node in both lists ends up inactive when selected.
    for (const Ref<Node>& node : activeOnSelect_) node->SetActive(selected);
    for (const Ref<Node>& node : activeOnDeselect_) node->SetActive(!selected);
}

void TriggerButtonOnCancel::Describe(Fields& fields) {
    fields.Optional("button", button_);
    fields.Optional("OnCancelEventReceived", OnCancelEventReceived);
}

void TriggerButtonOnCancel::OnCancel(UiEvent&) {
    if (button_) {
        ClickBack(button_);
    } else {
        LogError("[TriggerButtonOnCancel] Button is null");
    }
    // Raised with or without a button, and after its click.
    OnCancelEventReceived.Raise();
}

void SemiAutomaticNavigationButton::Describe(Fields& fields) {
    // Keeps the fields of a plain Button beside the four neighbours.
    Button::Describe(fields);
    fields.Optional("UpSelectable", up);
    fields.Optional("DownSelectable", down);
    fields.Optional("LeftSelectable", left);
    fields.Optional("RightSelectable", right);
}

}  // namespace fizzwick
