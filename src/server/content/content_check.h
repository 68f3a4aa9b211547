#pragma once

#include <string>
#include <vector>

#include "server/content/content.h"

namespace fizzwick::server {

/// Checks the content's files against one another, so that a typo stops the start and not a player's purchase.
std::vector<std::string> FindContentFaults(const Content& content);

}  // namespace fizzwick::server
