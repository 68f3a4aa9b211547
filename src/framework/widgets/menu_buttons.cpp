/*
 * Gives menu controls their small jobs: opening a page, stepping through animations, following a
 * layer's state and telling a tap from a scroll. The tap check spans two events, from a press to
 * the release it then listens for.
 */
#include "framework/widgets/menu_buttons.h"

#include "engine/host.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "framework/core/account.h"
#include "framework/core/inputs.h"
#include "framework/framework.h"

namespace fizzwick {

void OpenWebpageButton::Describe(Fields& fields) {
    BaseButton::Describe(fields);
    fields.Required("URL", URL);
}

// A missing account does not stop the page; only one that is offline does.
void OpenWebpageButton::ButtonAction() {
    const Account* account = Account::Find();
    if (!account || !account->IsOffline()) Host::Current().OpenUrl(URL);
}

void SequenceAnimationButton::Describe(Fields& fields) {
    BaseButton::Describe(fields);
    fields.Optional("looped", looped_);
    fields.Optional("animations", animations_);
}

// animCounter_ is the next index and wraps on the click after the last: three looped animations
// play 0, 1, 2, 0, while unlooped the fourth click does nothing.
void SequenceAnimationButton::ButtonAction() {
    if (looped_ && animCounter_ >= animations_.size()) animCounter_ = 0;
    if (animCounter_ < animations_.size()) animations_[animCounter_++].Play();
}

void DeactivateButtonOnLayer::Describe(Fields& fields) {
    fields.Required("DeactivateOnLayer", DeactivateOnLayer);
}

void DeactivateButtonOnLayer::OnCreate() {
    Listen(Events::Instance()->OnLayerChange, &DeactivateButtonOnLayer::OnLayerChange);
}

void DeactivateButtonOnLayer::OnLayerChange(Layer layer, UIAction action) {
    if (layer != DeactivateOnLayer || (action != UIAction::Show && action != UIAction::Hide)) return;
    Get<Button>()->SetInteractable(action == UIAction::Hide);
}

void Scrollable::OnPointerDown(PointerEvent&) {
    positionDown_ = RawInput::Current().MousePosition();
    release_.End();
    release_ = Listen(Inputs::Instance()->OnLeftMouseUp, &Scrollable::OnRelease);
}

void Scrollable::OnRelease() {
    release_.End();
    // At 1920 pixels wide, a release 191 pixels away is a tap, one 192 away is not.
    const float acceptedDistance = Host::Current().ScreenSize().ToVec2().x / 10;
    if (glm::distance(positionDown_, RawInput::Current().MousePosition()) < acceptedDistance) ButtonAction();
}

}  // namespace fizzwick
