#pragma once

// Asking for a mail with which to choose a new password. One request is possible each time the screen is shown.

#include <string>

#include "backend/play_fab_manager.h"
#include "framework/layers/view.h"
#include "framework/widgets/form.h"

namespace fizzwick {

class PasswordResetForm : public Form {
public:
    void Describe(Fields& fields) override;
    void Submit() override;

    void HandleSubmitResponse(const PlayFabManager::RecoveryResponse& response);
    void HideFeedback() const;

private:
    std::string mailTemplateId_;
    Ref<Node> responseSuccessFeedback_;
    Ref<Node> responseFailureFeedback_;
};

class PasswordResetView : public View {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    void onHide() override { passwordResetForm_->ClearInputFields(); }

    static void HideThisView();

private:
    void OnStart() override;

    Ref<PasswordResetForm> passwordResetForm_;
    Ref<Node> submissionFeedback_;
    Ref<Button> backButton_;
};

}  // namespace fizzwick
