#pragma once

// Everything that the source file of a component is likely to need. Its header needs only component.h.

#include "base/log.h"                         // IWYU pragma: export
#include "engine/scene/app.h"                 // IWYU pragma: export
#include "engine/scene/component_registry.h"  // IWYU pragma: export
#include "engine/scene/fields.h"              // IWYU pragma: export
#include "engine/scene/instantiate.h"         // IWYU pragma: export
#include "engine/scene/random.h"              // IWYU pragma: export
#include "engine/scene/scenes.h"              // IWYU pragma: export
#include "engine/scene/time.h"                // IWYU pragma: export
