/*
 * The parts of record reading and writing that need no template: the path in an error message, the
 * check for required members, and the codec for float.
 */
#include "base/json_record.h"

#include <cmath>

#include "base/text.h"

namespace fizzwick {

void JsonReading::Rethrow(std::string_view what, const FormatError& error) const {
    if (path_.empty()) throw FormatError("{}: {}", what, error.what());

    std::string path;
    // The steps "Rewards", 2 and "Count" become "Rewards[2].Count".
    for (const Step& step : path_) {
        if (step.index != kNoIndex) {
            path += fmt::format("[{}]", step.index);
        } else {
            path.append(path.empty() ? "" : ".").append(step.name);
        }
    }
    throw FormatError("{}, at {}: {}", what, path, error.what());
}

JsonMembers::JsonMembers(const Json& source, JsonReading& reading) : source_(&source), reading_(&reading) {
    source.Members();  // Throws unless it is an object.
}

void JsonMembers::ExpectMember(std::string_view name) const {
    // When writing there is no source, and so nothing to check.
    if (!source_) return;
    const Json* json = source_->Find(name, reading_->Names());
    if (!json || json->IsNull()) throw FormatError("\"{}\" is missing", name);
}

// By way of its shortest decimal form, or 0.1f would be written as 0.10000000149011612.
Json JsonCodec<float>::Write(float value) {
    return ParseNumber<double>(fmt::to_string(value)).value_or(value);
}

void JsonCodec<float>::Read(const Json& json, float& value, JsonReading&) {
    // Checked before the cast, which is undefined for a double outside float's range, such as
    // 1e39.
    if (std::abs(json.AsReal()) > std::numeric_limits<float>::max()) {
        throw FormatError("{} is out of range", json.AsReal());
    }
    value = static_cast<float>(json.AsReal());
}

}  // namespace fizzwick
