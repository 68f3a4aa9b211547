#include "backend/screens/settings_account_view.h"

#include "backend/play_fab_manager.h"
#include "engine/host.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/info_box_manager.h"
#include "framework/records/consent.h"

namespace fizzwick {
namespace {

void FinishLogout() {
    ForgetConsent();
    Preferences::Current().Delete("RegisteredForIOSPushNotification");
    for (const Layer layer : {Layer::Settings, Layer::SettingsAccount, Layer::Main}) HideLayer(layer);
    PlayFabManager::Instance()->ClearFriendLists();
}

}  // namespace

void SettingsAccountView::Describe(Fields& fields) {
    fields.Required("offlineText", offlineText_);
    fields.Required("registerText", registerText_);
    fields.Required("loginText", loginText_);
    fields.Required("playerNameText", playerNameText_);
    fields.Required("registerIdButton", registerIdButton_);
    fields.Required("loginIdButton", loginIdButton_);
    fields.Required("loginAppleButton", loginAppleButton_);
    fields.Required("logoutButton", logoutButton_);
    fields.Required("pushNotificationGroup", pushNotificationGroup_);
    fields.Required("pushNotificationToggle", pushNotificationToggle_);
    fields.Required("pushNotificationText", pushNotificationText_);
}

void SettingsAccountView::OnStart() {
    Listen(registerIdButton_->onClick, &SettingsAccountView::RegisterId);
    Listen(loginIdButton_->onClick, &SettingsAccountView::LoginId);
    Listen(loginAppleButton_->onClick, &SettingsAccountView::LoginApple);
    Listen(logoutButton_->onClick, &SettingsAccountView::Logout);
    Listen(pushNotificationToggle_->onValueChanged,
           [this](bool on) { on ? RegisterForPushNotifications() : UnregisterFromPushNotifications(); });
}

void SettingsAccountView::RegisterId() {
    ShowLayer(Layer::Register);
}

void SettingsAccountView::LoginId() {
    ShowLayer(Layer::Login);
}

void SettingsAccountView::LoginApple() {
    PlayFabManager::Instance()->SignInWithAppleId();
}

void SettingsAccountView::UpdateButtonVisibility() {
    const PlayFabManager& gateway = *PlayFabManager::Instance();
    const bool guest = gateway.Profile.PlayerNotRegistered();
    // Offline there is no account to leave, and a push switch would only pretend to reach the server.
    const bool online = !gateway.IsOfflineMode;
    playerNameText_->SetText(gateway.Profile.DisplayName());
    offlineText_->SetActive(!online);
    registerText_->SetActive(guest && online);
    loginText_->SetActive(guest && online);
    registerIdButton_->SetActive(guest && online);
    loginIdButton_->SetActive(guest && online);
    loginAppleButton_->SetActive(false);
    logoutButton_->SetActive(!guest && online);

    const bool pushOn = !gateway.HasOptedOutOfPushNotifications();
    pushNotificationGroup_->SetActive(online);
    pushNotificationToggle_->SetOnSilently(pushOn);
    ShowPushState(pushOn);
}

void SettingsAccountView::RegisterForPushNotifications() {
    PlayFabManager::Instance()->RegisterForPushNotifications();
    ShowPushState(true);
}

void SettingsAccountView::UnregisterFromPushNotifications() {
    PlayFabManager::Instance()->UnregisterFromPushNotifications();
    ShowPushState(false);
}

void SettingsAccountView::ShowPushState(bool on) {
    namespace Terms = ScriptTerms::Menu_SettingsAccount;
    const ScriptTerm text = on ? Terms::RegisteredForPushNotifications : Terms::NotRegisteredForPushNotifications;
    pushNotificationText_->SetTerm(std::string(text.key));
}

void SettingsAccountView::Logout() {
    namespace Shared = ScriptLocalization::Shared;
    InfoBoxManager& box = *InfoBoxManager::Instance();
    box.SetButtonTexts(Shared::YesText(), Shared::NoText(), "");
    box.ShowGeneric(Shared::WarningText(), ScriptLocalization::InfoBox::LogoutWarning(),
                    {this, &SettingsAccountView::LogOutNow}, InfoBoxManager::JustClose());
}

void SettingsAccountView::LogOutNow() {
    PlayFabManager::Instance()->RemoveSuitabilityForPushNotifications();
    PlayFabManager::Instance()->LogoutPlayer({this, FinishLogout});
}

}  // namespace fizzwick
