#include "backend/screens/password_reset.h"

#include "framework/framework.h"

namespace fizzwick {

void PasswordResetForm::Describe(Fields& fields) {
    Form::Describe(fields);
    fields.Required("mailTemplateId", mailTemplateId_);
    fields.Optional("responseSuccessFeedback", responseSuccessFeedback_);
    fields.Optional("responseFailureFeedback", responseFailureFeedback_);
}

void PasswordResetForm::Submit() {
    PlayFabManager::Instance()->SendPasswordRecoveryMail(FindInputFieldById("email")->Text(), mailTemplateId_,
                                                         {this, &PasswordResetForm::HandleSubmitResponse});
    ClearInputFields();
}

void PasswordResetForm::HandleSubmitResponse(const PlayFabManager::RecoveryResponse& response) {
    const bool failed = std::holds_alternative<services::BackendError>(response);
    if (const Ref<Node> feedback = failed ? responseFailureFeedback_ : responseSuccessFeedback_)
        feedback->SetActive(true);
    LogInfo("password reset response");
    submitButton->SetActive(false);
}

void PasswordResetForm::HideFeedback() const {
    for (const Ref<Node>& feedback : {responseSuccessFeedback_, responseFailureFeedback_}) {
        if (feedback) feedback->SetActive(false);
    }
}

void PasswordResetView::Describe(Fields& fields) {
    fields.Required("passwordResetForm", passwordResetForm_);
    fields.Required("SubmissionFeedback", submissionFeedback_);
    fields.Required("backButton", backButton_);
}

void PasswordResetView::OnStart() {
    Listen(backButton_->onClick, &PasswordResetView::HideThisView);
}

void PasswordResetView::onShow() {
    submissionFeedback_->SetActive(false);
    passwordResetForm_->HideFeedback();
    passwordResetForm_->submitButton->SetActive(true);
}

void PasswordResetView::HideThisView() {
    HideLayer(Layer::PasswordReset);
}

}  // namespace fizzwick
