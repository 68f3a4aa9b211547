/*
 * Passes on what a cloud function's answer carries: a refusal and lines of level "Error" go to the
 * gateway's error messages, other reading goes to the log.
 */
#include "backend/cloud_script.h"

#include "backend/play_fab_manager.h"

namespace fizzwick {

bool ReportScriptError(const ScriptAnswer& answer) {
    if (answer.Error) PlayFabManager::GenerateErrorMessage(answer.Error->Message);
    return answer.Error.has_value();
}

bool ReportAllErrors(const ScriptAnswer& answer) {
    const bool refused = ReportScriptError(answer);
    for (const services::LogStatement& line : answer.Logs) {
        if (line.Level == "Error") PlayFabManager::GenerateErrorMessage(line.Message);
    }
    // A logged error alone does not count as a refusal.
    return refused;
}

void LogScriptLines(const ScriptAnswer& answer, std::string_view prefix) {
    for (const services::LogStatement& line : answer.Logs) LogInfo("{}{}", prefix, line.Message);
}

}  // namespace fizzwick
