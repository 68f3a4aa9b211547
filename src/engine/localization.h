#pragma once

// What the game uses of localization: the language and its terms.
// The rest of engine/localization/ is its own.

#include "engine/localization/localization.h"  // IWYU pragma: export
#include "engine/localization/term.h"          // IWYU pragma: export
