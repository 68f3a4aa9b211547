/*
 * Returns the version text fixed at compile time by FIZZWICK_VERSION.
 */
#include "base/version.h"

namespace fizzwick {

std::string_view Version() {
    return FIZZWICK_VERSION;
}

}  // namespace fizzwick
