#include "backend/screens/account_forms.h"

#include "backend/play_fab_manager.h"
#include "framework/framework.h"

namespace fizzwick {
namespace {

void CloseFormAndSettings(Layer form) {
    HideLayer(form, 0);
    HideLayer(Layer::SettingsAccount, 0);
    HideLayer(Layer::Settings);
}

void FinishLogin() {
    CloseFormAndSettings(Layer::Login);
    Events::Instance()->FireOnLoginStatusChange();
}

void FinishRegistration() {
    HideLayer(Layer::Loading, 0);
    CloseFormAndSettings(Layer::Register);
    ShowLayer(Layer::Main);
}

}  // namespace

void LoginView::Describe(Fields& fields) {
    fields.Required("emailInput", emailInput_);
    fields.Required("passwordInput", passwordInput_);
    fields.Required("loginButton", loginButton_);
    fields.Required("ForgotPassword", forgotPassword_);
}

void LoginView::OnEnable() {
    Listen(Events::Instance()->OnLoginStatusChange, &LoginView::OnLoginStatusChange);
}

void LoginView::OnStart() {
    Listen(loginButton_->onClick, &LoginView::Login);
    Listen(forgotPassword_->onClick, &LoginView::ShowPasswordResetLayer);
}

void LoginView::Login() {
    const std::string password = passwordInput_->Text();
    passwordInput_->SetText("");
    ShowLayer(Layer::Loading, 0);
    PlayFabManager::Instance()->LoginWithQuilloId(emailInput_->Text(), password, {this, FinishLogin});
}

void LoginView::ShowPasswordResetLayer() {
    ShowLayer(Layer::PasswordReset);
}

void LoginView::OnLoginStatusChange() {
    for (const Ref<InputField>& input : {emailInput_, passwordInput_}) input->SetText("");
}

void RegisterView::Describe(Fields& fields) {
    fields.Required("userNameInput", userNameInput_);
    fields.Required("emailInput", emailInput_);
    fields.Required("passwordInput", passwordInput_);
    fields.Required("registerButton", registerButton_);
}

void RegisterView::OnEnable() {
    Listen(Events::Instance()->OnLoginStatusChange, &RegisterView::OnLoginStatusChange);
}

void RegisterView::OnStart() {
    Listen(registerButton_->onClick, &RegisterView::Register);
}

void RegisterView::Register() {
    ShowLayer(Layer::Loading, 0);
    PlayFabManager::Instance()->RegisterQuilloId(userNameInput_->Text(), emailInput_->Text(), passwordInput_->Text(),
                                                 {this, FinishRegistration});
}

void RegisterView::OnLoginStatusChange() {
    for (const Ref<InputField>& input : {userNameInput_, emailInput_, passwordInput_}) input->SetText("");
}

void UsernamePopUpView::Describe(Fields& fields) {
    fields.Required("nameInput", nameInput_);
    fields.Required("sendButton", sendButton_);
}

void UsernamePopUpView::OnStart() {
    Listen(sendButton_->onClick, &UsernamePopUpView::SetName);
}

void UsernamePopUpView::SetName() {
    PlayFabManager& gateway = *PlayFabManager::Instance();
    nameSet_.End();
    nameSet_ = Listen(gateway.OnDisplayNameUpdated, &UsernamePopUpView::NameSetSuccessful);
    gateway.SetDisplayName(nameInput_->Text(), {this, [this] { nameSet_.End(); }});
}

void UsernamePopUpView::NameSetSuccessful() {
    HideLayer(Layer::UsernamePopUp);
}

}  // namespace fizzwick
