#include "framework/overlays/waiting_for_response_view.h"

#include "framework/core/account.h"
#include "framework/framework.h"

namespace fizzwick {

void WaitingForResponseView::OnEnable() {
    Listen(Events::Instance()->OnRequestSent, [] { Count(+1); });
    Listen(Events::Instance()->OnResponseReceived, [] { Count(-1); });
}

void WaitingForResponseView::Count(int change) {
    Account* account = Account::Find();
    const int running = account ? account->CountRequests(change) : -1;
    if (running < 0) return;

    // Most answers come while the Show is still waiting, and a switch against a waiting one would be ignored.
    UIManager::Instance()->CancelQueued(Layer::WaitingForResponse);
    UIManager::Instance()->Switch(Layer::WaitingForResponse, running > 0 ? UIAction::Show : UIAction::Hide);
}

void WaitingForResponseView::onShow() {
    EventSystem::Current().focusOnHover = false;
}

void WaitingForResponseView::onHide() {
    EventSystem::Current().focusOnHover = true;
}

}  // namespace fizzwick
