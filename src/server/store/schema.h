#pragma once

#include <span>

namespace fizzwick::server {

/// The steps that build the database; its version is the number of steps applied. A released step never changes:
/// add another.
std::span<const char* const> SchemaSteps();

}  // namespace fizzwick::server
