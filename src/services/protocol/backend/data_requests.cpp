/*
 * Turns a cloud function's result into plain text, with "True" and "False" capitalised, unlike
 * JSON's own true and false.
 */
#include "services/protocol/backend/data_requests.h"

namespace fizzwick::services {

std::string ExecuteCloudScriptResult::ResultText() const {
    if (FunctionResult.IsNull()) return {};
    if (FunctionResult.IsText()) return FunctionResult.AsText();
    if (FunctionResult.IsBool()) return FunctionResult.AsBool() ? "True" : "False";
    return FunctionResult.Dump();
}

}  // namespace fizzwick::services
