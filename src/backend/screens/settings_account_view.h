#pragma once

#include "framework/layers/view.h"

namespace fizzwick {

class Button;
class Label;
class Toggle;

/// The account's page of the settings: registering and logging in for a guest, logging out for everybody else, and the
/// switch for push messages. Offline it only says why none of them is there.
class SettingsAccountView : public View {
public:
    void Describe(Fields& fields) override;
    void onShow() override { UpdateButtonVisibility(); }

    static void RegisterId();
    static void LoginId();
    static void LoginApple();
    /// Asks first.
    void Logout();
    void UpdateButtonVisibility();
    void RegisterForPushNotifications();
    void UnregisterFromPushNotifications();

private:
    void OnStart() override;
    void LogOutNow();
    void ShowPushState(bool on);

    Ref<Node> offlineText_;
    Ref<Node> registerText_;
    Ref<Node> loginText_;
    Ref<Label> playerNameText_;
    Ref<Button> registerIdButton_;
    Ref<Button> loginIdButton_;
    Ref<Button> loginAppleButton_;
    Ref<Button> logoutButton_;
    Ref<Node> pushNotificationGroup_;
    Ref<Toggle> pushNotificationToggle_;
    Ref<Label> pushNotificationText_;
};

}  // namespace fizzwick
