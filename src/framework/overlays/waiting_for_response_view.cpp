#include "framework/overlays/waiting_for_response_view.h"

#include "framework/framework.h"

namespace fizzwick {

void WaitingForResponseView::OnEnable() {
    Listen(Events::Instance()->OnRequestSent, [this] { Count(+1); });
    Listen(Events::Instance()->OnResponseReceived, [this] { Count(-1); });
}

void WaitingForResponseView::Count(int change) {
    if (running_ + change < 0) return;
    running_ += change;

    // Most answers come while the Show is still waiting, and a switch against a waiting one would be ignored.
    UIManager::Instance()->CancelQueued(Layer::WaitingForResponse);
    UIManager::Instance()->Switch(Layer::WaitingForResponse, running_ > 0 ? UIAction::Show : UIAction::Hide);
}

void WaitingForResponseView::onShow() {
    EventSystem::Current().focusOnHover = false;
}

void WaitingForResponseView::onHide() {
    EventSystem::Current().focusOnHover = true;
}

}  // namespace fizzwick
