#pragma once

#include "framework/layers/view.h"

namespace fizzwick {

class Button;

/// The title screen, for a device that is not signed in. It asks for consent before anything else.
class StartScreenView : public View {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    void onHide() override;

    /// The trailer, and then the sign-in that makes an account.
    void StartGame();
    static void Login();
    static void AppleIdLogin();
    static void StartOffline();

    Ref<Button> StartButton() const { return startButton_; }

private:
    void OnStart() override;

    Ref<Button> startButton_;
    Ref<Button> loginButton_;
    Ref<Button> appleLoginButton_;
    Ref<Button> offlineButton_;
};

}  // namespace fizzwick
