#pragma once

#include <string>
#include <typeinfo>

namespace fizzwick {

/// A type as the source names it, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace fizzwick
