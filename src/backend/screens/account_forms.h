#pragma once

// The screens on which the player types something about the account. They check nothing: the backend decides, and the
// gateway shows its refusals.

#include "framework/layers/view.h"

namespace fizzwick {

class Button;
class InputField;

/// Moves this device onto an account that has an e-mail address.
class LoginView : public View {
public:
    void Describe(Fields& fields) override;

    void Login();
    static void ShowPasswordResetLayer();
    void OnLoginStatusChange();

private:
    void OnEnable() override;
    void OnStart() override;

    Ref<InputField> emailInput_;
    Ref<InputField> passwordInput_;
    Ref<Button> loginButton_;
    Ref<Button> forgotPassword_;
};

/// Gives the signed-in account a name, an e-mail address and a password.
class RegisterView : public View {
public:
    void Describe(Fields& fields) override;

    void Register();
    void OnLoginStatusChange();

private:
    void OnEnable() override;
    void OnStart() override;

    Ref<InputField> userNameInput_;
    Ref<InputField> emailInput_;
    Ref<InputField> passwordInput_;
    Ref<Button> registerButton_;
};

/// Asks a player whose account came without a name for one. It closes once the backend has taken it.
class UsernamePopUpView : public View {
public:
    void Describe(Fields& fields) override;
    void onHide() override { nameSet_.End(); }

    void SetName();
    static void NameSetSuccessful();

private:
    void OnStart() override;

    Ref<InputField> nameInput_;
    Ref<Button> sendButton_;
    Subscription nameSet_;
};

}  // namespace fizzwick
