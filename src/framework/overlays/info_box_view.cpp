/*
 * Holds the widgets of the message box and an action for each button, in arrays indexed by Choice.
 * An action decides more than what a click does: an empty one hides its button and keeps it from
 * being selected first. A click closes the box through the manager and then runs the action, and
 * hiding the layer gives the focus back to what had it before.
 */
#include "framework/overlays/info_box_view.h"

#include "framework/framework.h"
#include "framework/overlays/info_box_manager.h"

namespace fizzwick {

void InfoBoxView::Describe(Fields& fields) {
    fields.Required("headlineText", headlineText_);
    fields.Required("bodyText", bodyText_);
    fields.Required("image", image_);
    fields.Required("positiveButton", buttons_[Positive]);
    fields.Required("negativeButton", buttons_[Negative]);
    fields.Required("neutralButton", buttons_[Neutral]);
}

void InfoBoxView::OnCreate() {
    for (const Choice choice : {Positive, Negative, Neutral}) {
        // The choice is captured by value, as the loop variable is gone by the time of a click.
        Listen(buttons_[choice]->onClick, [this, choice] { OnButtonClicked(choice); });
    }
}

void InfoBoxView::RememberFocus() {
    if (IsShown(Layer::InfoBox)) return;
    // This may be null when nothing is selected, which is why the log line checks it.
    lastSelectedObject_ = EventSystem::Current().Selected();
    LogInfo("Last Selected GO: {}", lastSelectedObject_ ? lastSelectedObject_->Name() : "");
}

void InfoBoxView::SetupGeneric(const Wording& headline, const Wording& message, PerButton<Callback<>> actions) {
    actions_ = std::move(actions);
    for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->SetActive(!actions_[i].IsEmpty());
    // Drops the picture of the box before. A caller that wants one sets it after this.
    SetIcon({});
    headlineText_->Compose(headline.AsComposer());
    bodyText_->Compose(message.AsComposer());
}

void InfoBoxView::SetButtonTexts(const PerButton<Wording>& texts) {
    for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->Compose(texts[i].AsComposer());
}

void InfoBoxView::SetIcon(const Sprite& icon) {
    image_->SetSprite(icon);
    image_->SetActive(static_cast<bool>(icon));
}

void InfoBoxView::SetSelectedButton() {
    // This is the order of preference, not that of the enum: with a neutral and a negative action
    // given, neutral gets the focus.
    for (const Choice choice : {Positive, Neutral, Negative}) {
        if (!actions_[choice].IsEmpty()) return Focus(buttons_[choice]);
    }
}

const std::string& InfoBoxView::GetHeadlineText() const {
    return headlineText_->Text();
}

// A copy, taken first: the close notification and the action itself may both open the next box.
void InfoBoxView::OnButtonClicked(Choice choice) {
    const Callback<> action = actions_[choice];
    InfoBoxManager::Instance()->CloseInfoBox(true);
    action();
}

// Cancel does not fall to the positive button. With negative and neutral both shown it clicks
// negative; with a positive one alone it only logs, and the box stays open.
void InfoBoxView::OnCancel(UiEvent&) {
    // A shown button takes the cancel input whether or not it is interactable.
    for (const Choice choice : {Negative, Neutral}) {
        if (!buttons_[choice]->GetNode().ActiveInHierarchy()) continue;
        buttons_[choice]->Click();
        return;
    }
    LogError("[InfoBoxView] OnCancel could not click a button. Negative and Neutral buttons were inactive");
}

void InfoBoxView::onHide() {
    Focus(lastSelectedObject_);
}

}  // namespace fizzwick
