#pragma once

#include <string_view>

namespace fizzwick {

/// The version of this build, as three numbers: "1.2.3".
std::string_view Version();

}  // namespace fizzwick
