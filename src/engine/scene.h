#pragma once

// What the game uses of scenes: nodes, components, their fields and events, routines, time and scene files.
// The rest of engine/scene/ is its own.

#include "engine/scene/app.h"          // IWYU pragma: export
#include "engine/scene/component.h"    // IWYU pragma: export
#include "engine/scene/event.h"        // IWYU pragma: export
#include "engine/scene/field_text.h"   // IWYU pragma: export
#include "engine/scene/fields.h"       // IWYU pragma: export
#include "engine/scene/instantiate.h"  // IWYU pragma: export
#include "engine/scene/loader.h"       // IWYU pragma: export
#include "engine/scene/node.h"         // IWYU pragma: export
#include "engine/scene/random.h"       // IWYU pragma: export
#include "engine/scene/roster.h"       // IWYU pragma: export
#include "engine/scene/routine.h"      // IWYU pragma: export
#include "engine/scene/scene.h"        // IWYU pragma: export
#include "engine/scene/scene_files.h"  // IWYU pragma: export
#include "engine/scene/scenes.h"       // IWYU pragma: export
#include "engine/scene/time.h"         // IWYU pragma: export
#include "engine/scene/type_name.h"    // IWYU pragma: export
