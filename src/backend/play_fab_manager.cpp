/*
 * Carries the gateway's start and the handling that its requests have in common. A counted request
 * raises runningRequests_ and announces itself on the bus; Answer takes it off again, before or
 * after the caller's handler. Failures become log lines and, if wanted, an OnNotice for the
 * presenter.
 */
#include "backend/play_fab_manager.h"

#include "backend/integrations/partner/pelvaro_manager.h"
#include "backend/integrations/platforms/sign_in_with_apple.h"
#include "framework/framework.h"
#include "services/service_clients.h"

namespace fizzwick {

void PlayFabManager::Describe(Fields& fields) {
    fields.Needs<SignInWithApple>();
    fields.Optional("TitleId", titleId_);
    fields.Optional("SignInAtStart", SignInAtStart);
    fields.Action("UpdateContactEmail", &PlayFabManager::UpdateContactEmail);
    fields.Action("SetQuestInventory", &PlayFabManager::SetQuestInventory);
}

void PlayFabManager::OnCreate() {
    SceneSingleton::OnCreate();
    InitFirebase();
}

void PlayFabManager::OnStart() {
    // Set before signing in, and also when no sign-in follows, so that a later one finds it.
    Client().SetTitleId(titleId_);
    if (!SignInAtStart) return;
    if (!PelvaroManager::Instance()->Pelvaro) LogInfo("[PLAYFAB] Signing in with this device.");
    // False: starting the game does not ask for a new account. StartSignIn does.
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

// The order decides whether requests sent by the handler join up with this one. From a count of 1,
// UntilAnswered goes to 0 and then back to 1 for a follow-up, so a waiter may see the gap.
// UntilHandled goes to 2 and then to 1, never touching 0.
void PlayFabManager::Answer(Counted counted, const std::function<void()>& handle) {
    if (counted == Counted::UntilAnswered) PlayFabResponseReceived();
    Guarded(handle);
    if (counted == Counted::UntilHandled) PlayFabResponseReceived();
}

void PlayFabManager::NoteFailure(const services::BackendError& error) {
    // Other errors are real answers from the backend and do not count as outages.
    if (error.code == services::ErrorCode::Unreachable || error.code == services::ErrorCode::BadReply) ++outages_;
}

void PlayFabManager::PlayFabRequestSent() {
    // Offline neither the count nor the bus hears of it.
    if (IsOfflineMode) return;
    ++runningRequests_;
    Events::Instance()->FireOnRequestSent();
}

// Not by the offline flag: a request that was under way at the offline start would hold the overlay up for ever.
void PlayFabManager::PlayFabResponseReceived() {
    // An end without a counted start is ignored, so the count cannot fall below 0 and the bus gets
    // no surplus end.
    if (runningRequests_ == 0) return;
    --runningRequests_;
    Events::Instance()->FireOnResponseReceived();
}

PlayFabManager::ErrorHandler PlayFabManager::Reporting(std::string message, Notice notice) {
    // Captures just the text and the notice, not a manager, so the handler can be built without
    // one and kept.
    return [message = std::move(message), notice](const auto& error) { GenerateErrorMessage(message, error, notice); };
}

PlayFabManager::ErrorHandler PlayFabManager::Logging(std::string text) {
    return [text = std::move(text)](const auto& error) { LogInfo("{} {}", text, error.Report()); };
}

void PlayFabManager::GenerateErrorMessage(const std::string& message, const services::BackendError& error,
                                          Notice notice) {
    LogError("[PLAYFAB] {}. Reason: {}", message, error.Report());
    // The box has the caller's message as its headline and the backend's own as its text; the
    // fuller report goes to the log.
    if (notice != Notice::None) ShowOkayBox(message, error.message, notice == Notice::BoxInPlaceOfLoading);
}

void PlayFabManager::GenerateErrorMessage(std::string_view message) {
    LogError("[PLAYFAB] {}.", message);
}

void PlayFabManager::ShowOkayBox(const Wording& headline, const Wording& message, bool closesLoading) {
    // Static, so it may be called when no manager exists; then nothing is raised.
    if (const Ref<PlayFabManager> gateway = Existing()) {
        gateway->OnNotice.Raise(
            {.kind = GatewayNotice::Kind::Box, .headline = headline, .text = message, .closesLoading = closesLoading});
    }
}

void PlayFabManager::ShowWarning(const Wording& text) {
    if (const Ref<PlayFabManager> gateway = Existing()) {
        gateway->OnNotice.Raise({.kind = GatewayNotice::Kind::Warning, .headline = {}, .text = text});
    }
}

}  // namespace fizzwick
