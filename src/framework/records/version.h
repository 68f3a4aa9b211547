#pragma once

// Version texts such as "1.2.3": three or more numbers. A third number of more than three digits marks a version that
// is older than any other.

#include <optional>
#include <string_view>

namespace fizzwick {

/// The parts joined into one number, with the third padded to three digits: 12003. None for a malformed text.
std::optional<int> VersionToInt(std::string_view version);

/// Compares part by part, because the joined numbers would put 1.10.3 above 2.0.0. None when either is malformed.
std::optional<bool> IsOlderVersion(std::string_view version, std::string_view other);

}  // namespace fizzwick
