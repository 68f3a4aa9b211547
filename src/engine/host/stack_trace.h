#pragma once

#include <string>

namespace fizzwick {

/// The calls that lead here, innermost first, one a line: "  at fizzwick::Node::SetActive(bool)". A frame whose
/// function has no name in the program's symbols shows its module and offset. The caller itself is the first line.
std::string CurrentStackTrace(int skipFrames = 0);

}  // namespace fizzwick
