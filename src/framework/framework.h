#pragma once

// What the source file of nearly every screen needs.

#include "engine/localization.h"          // IWYU pragma: export
#include "engine/scene.h"                 // IWYU pragma: export
#include "engine/ui.h"                    // IWYU pragma: export
#include "framework/core/events.h"        // IWYU pragma: export
#include "framework/core/scene_timer.h"   // IWYU pragma: export
#include "framework/layers/focus.h"       // IWYU pragma: export
#include "framework/layers/ui_manager.h"  // IWYU pragma: export
