#include "backend/play_fab_manager.h"

#include "backend/integrations/partner/pelvaro_manager.h"
#include "backend/integrations/platforms/sign_in_with_apple.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/info_box_manager.h"
#include "services/service_clients.h"

namespace fizzwick {

void PlayFabManager::Describe(Fields& fields) {
    fields.Needs<SignInWithApple>();
    fields.Optional("TitleId", titleId_);
    fields.Optional("ReportObject", reportObject_);
    fields.Optional("SignInAtStart", SignInAtStart);
    fields.Action("UpdateContactEmail", &PlayFabManager::UpdateContactEmail);
    fields.Action("SetQuestInventory", &PlayFabManager::SetQuestInventory);
}

void PlayFabManager::OnCreate() {
    SceneSingleton::OnCreate();
    InitFirebase();
}

void PlayFabManager::OnStart() {
    Client().SetTitleId(titleId_);
    if (!SignInAtStart) return;
    if (!PelvaroManager::Instance()->Pelvaro) LogInfo("[PLAYFAB] Signing in with this device.");
    SignIn(false);
}

services::BackendClient& PlayFabManager::Client() {
    return AppState<services::ServiceClients>().backend;
}

void PlayFabManager::CallFunction(std::string name, Json parameter, Handler<ScriptAnswer> onResult,
                                  ErrorHandler onError, Counted counted) {
    Send(services::ExecuteCloudScript{.FunctionName = std::move(name),
                                      .FunctionParameter = std::move(parameter),
                                      .RevisionSelection = Revision,
                                      .GeneratePlayStreamEvent = true},
         std::move(onResult), std::move(onError), counted);
}

void PlayFabManager::Answer(Counted counted, const std::function<void()>& handle) {
    if (counted == Counted::UntilAnswered) PlayFabResponseReceived();
    Guarded(handle);
    if (counted == Counted::UntilHandled) PlayFabResponseReceived();
}

void PlayFabManager::NoteFailure(const services::BackendError& error) {
    if (error.code == services::ErrorCode::Unreachable || error.code == services::ErrorCode::BadReply) ++outages_;
}

void PlayFabManager::PlayFabRequestSent() {
    if (IsOfflineMode) return;
    ++announcedRequests_;
    Events::Instance()->FireOnRequestSent();
}

// Not by the offline flag: a request that was under way at the offline start would hold the overlay up for ever.
void PlayFabManager::PlayFabResponseReceived() {
    if (announcedRequests_ == 0) return;
    --announcedRequests_;
    Events::Instance()->FireOnResponseReceived();
}

PlayFabManager::ErrorHandler PlayFabManager::Reporting(std::string message, Notice notice) {
    return [message = std::move(message), notice](const auto& error) { GenerateErrorMessage(message, error, notice); };
}

PlayFabManager::ErrorHandler PlayFabManager::Logging(std::string text) {
    return [text = std::move(text)](const auto& error) { LogInfo("{} {}", text, error.Report()); };
}

void PlayFabManager::GenerateErrorMessage(const std::string& message, const services::BackendError& error,
                                          Notice notice) {
    LogError("[PLAYFAB] {}. Reason: {}", message, error.Report());
    if (notice == Notice::BoxInPlaceOfLoading) HideLayer(Layer::Loading, 0);
    if (notice != Notice::None) ShowOkayBox(message, error.message);
}

void PlayFabManager::GenerateErrorMessage(std::string_view message) {
    LogError("[PLAYFAB] {}.", message);
}

void PlayFabManager::ShowOkayBox(const std::string& headline, const std::string& message) {
    const Ref<InfoBoxManager> box = InfoBoxManager::Instance();
    box->SetButtonTexts("", "", ScriptLocalization::Shared::OkayText());
    box->ShowGeneric(headline, message, {}, {}, InfoBoxManager::JustClose());
}

}  // namespace fizzwick
