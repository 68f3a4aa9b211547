#include "framework/records/version.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text.h"

namespace fizzwick {
namespace {

constexpr int kOldest = -1;
constexpr size_t kPaddedPart = 2;

bool IsNumber(std::string_view part) {
    return ParseNumber<unsigned>(part).has_value();
}

std::vector<unsigned> Numbers(std::string_view version) {
    std::vector<unsigned> numbers;
    for (const std::string_view part : Split(version, '.')) numbers.push_back(ParseNumber<unsigned>(part).value_or(0));
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

}  // namespace

std::optional<int> VersionToInt(std::string_view version) {
    const std::vector<std::string_view> parts = Split(version, '.');
    if (parts.size() <= kPaddedPart || !std::ranges::all_of(parts, IsNumber)) return std::nullopt;
    if (parts[kPaddedPart].size() > 3) return kOldest;

    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) joined += fmt::format("{:0>{}}", parts[i], i == kPaddedPart ? 3 : 1);
    return ParseNumber<int>(joined);
}

std::optional<bool> IsOlderVersion(std::string_view version, std::string_view other) {
    const std::optional<int> joined = VersionToInt(version);
    const std::optional<int> otherJoined = VersionToInt(other);
    if (!joined || !otherJoined) return std::nullopt;
    if (joined == kOldest || otherJoined == kOldest) return *joined < *otherJoined;
    return Numbers(version) < Numbers(other);
}

}  // namespace fizzwick
