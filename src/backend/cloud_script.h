#pragma once

// Reading the answers of the backend's cloud functions.

#include <optional>
#include <string_view>

#include "base/log.h"
#include "services/protocol/backend/data_requests.h"

namespace fizzwick {

using ScriptAnswer = services::ExecuteCloudScriptResult;

/// The parameter of a function that takes a record as the JSON text in one member.
template <class Record>
Json TextParameter(const std::string& name, const Record& record) {
    return Json::Object({{name, WriteJson(record)}});
}

/// None when the function returned nothing or, which is logged, something else.
template <class Record>
std::optional<Record> DecodeResult(const ScriptAnswer& answer) {
    const Json& result = answer.FunctionResult;
    if (result.IsNull()) return std::nullopt;
    try {
        return result.IsText() ? ReadJson<Record>(result.AsText()) : FromJson<Record>(result);
    } catch (const FormatError& error) {
        LogError("[PLAYFAB] Unreadable function result: {}.", error.what());
        return std::nullopt;
    }
}

/// Logs why the function was refused, and tells whether it was.
bool ReportScriptError(const ScriptAnswer& answer);

/// The same, and logs the lines of level "Error" as errors too.
bool ReportAllErrors(const ScriptAnswer& answer);

/// Logs every line as information.
void LogScriptLines(const ScriptAnswer& answer, std::string_view prefix = {});

}  // namespace fizzwick
