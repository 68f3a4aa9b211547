#pragma once

// What the game uses of the screens: widgets, their controls and events, and their layout.
// The rest of engine/ui/ is its own.

#include "engine/ui/canvas.h"                // IWYU pragma: export
#include "engine/ui/controls/button.h"       // IWYU pragma: export
#include "engine/ui/controls/input_field.h"  // IWYU pragma: export
#include "engine/ui/controls/joystick.h"     // IWYU pragma: export
#include "engine/ui/controls/selectable.h"   // IWYU pragma: export
#include "engine/ui/events/event_system.h"   // IWYU pragma: export
#include "engine/ui/events/focus_search.h"   // IWYU pragma: export
#include "engine/ui/events/handlers.h"       // IWYU pragma: export
#include "engine/ui/graphic.h"               // IWYU pragma: export
#include "engine/ui/graphics/image.h"        // IWYU pragma: export
#include "engine/ui/graphics/label.h"        // IWYU pragma: export
#include "engine/ui/layout/layout_rules.h"   // IWYU pragma: export
#include "engine/ui/ui.h"                    // IWYU pragma: export
#include "engine/ui/ui_system.h"             // IWYU pragma: export
#include "engine/ui/widget.h"                // IWYU pragma: export
