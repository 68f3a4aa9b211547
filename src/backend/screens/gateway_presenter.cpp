#include "backend/screens/gateway_presenter.h"

#include "backend/gateway/first_screen.h"
#include "backend/play_fab_manager.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/info_box_manager.h"
#include "framework/overlays/loading_screen_controller.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "framework/sound/sound_manager.h"

namespace fizzwick {
namespace {

/// A new player may see another screen first, where the floor that has it fills that in.
void ShowFirstScreen(bool newUser) {
    const NewPlayerScreen* first = App::Current().Find<NewPlayerScreen>();
    if (!newUser || !first || !first->show || !first->show()) ShowLayer(Layer::Main);
}

void ShowOkayBox(const Wording& headline, const Wording& message) {
    const Ref<InfoBoxManager> box = InfoBoxManager::Instance();
    box->SetButtonTexts({}, {}, ScriptLocalization::Shared::OkayText);
    box->ShowGeneric(headline, message, {}, {}, InfoBoxManager::JustClose());
}

}  // namespace

void GatewayPresenter::Describe(Fields& fields) {
    fields.Optional("ReportObject", report_);
}

void GatewayPresenter::OnEnable() {
    PlayFabManager& gateway = *PlayFabManager::Instance();
    Listen(gateway.OnNotice, &GatewayPresenter::Show);
    Listen(gateway.OnStartUpBegun, &GatewayPresenter::StartUpBegun);
    Listen(gateway.OnStartUpProgress, [](float fill) { LoadingScreenController::Instance()->SetLoadingBar(fill); });
    Listen(gateway.OnStartUpLoaded, &GatewayPresenter::StartUpLoaded);
    Listen(gateway.OnSignInFailed, &GatewayPresenter::SignInFailed);
    Listen(gateway.OnLoggedOut, [] { ShowLayer(Layer::StartScreen, 0); });
    Listen(gateway.OnLoadingOver, [] { HideLayer(Layer::Loading, 0); });
    Listen(gateway.OnNameWanted, [] { ShowLayer(Layer::UsernamePopUp); });
    Listen(gateway.OnPurchaseFinished, &GatewayPresenter::PurchaseFinished);
    Listen(gateway.OnFirstScreen, &ShowFirstScreen);
}

void GatewayPresenter::Show(const GatewayNotice& notice) {
    if (notice.closesLoading) HideLayer(Layer::Loading, 0);
    switch (notice.kind) {
        case GatewayNotice::Kind::Box: return ShowOkayBox(notice.headline, notice.text);
        case GatewayNotice::Kind::Warning: return ToastNotificationsManager::Instance()->ShowWarning(notice.text);
    }
}

void GatewayPresenter::StartUpBegun(bool online) {
    HideLayer(Layer::StartScreen, 0);
    if (online) ShowReport(false);
}

void GatewayPresenter::StartUpLoaded() {
    LoadingScreenController::Instance()->SetLoadingBar(1);
    ShowReport(true);
}

void GatewayPresenter::SignInFailed(bool unreachable) {
    if (unreachable)
        ToastNotificationsManager::Instance()->ShowWarning(Wording::Of("Menu/StartScreen/NoConnectionText"));
    UIManager::Instance()->CancelQueued(Layer::Loading);
    HideLayer(Layer::Loading, 0);
    ShowLayer(Layer::StartScreen, 0);
}

void GatewayPresenter::PurchaseFinished(bool thank) {
    HideLayer(Layer::ShopDetail, 0);
    SoundManager::Instance()->Play("UI_Purchase");
    if (thank) ShowOkayBox(ScriptLocalization::Shop::PurchaseSuccessfull, ScriptLocalization::Shop::ThanksForBuying);
}

void GatewayPresenter::ShowReport(bool shown) {
    if (!report_) return;
    report_->Get<Canvas>()->SetEnabled(shown);
    report_->SetActive(true);
}

}  // namespace fizzwick
