#pragma once

// Everything that the source file of a screen needs. A header gets by with declarations such as `class Button;`.

#include "engine/ui/canvas.h"                // IWYU pragma: export
#include "engine/ui/controls/button.h"       // IWYU pragma: export
#include "engine/ui/controls/dropdown.h"     // IWYU pragma: export
#include "engine/ui/controls/input_field.h"  // IWYU pragma: export
#include "engine/ui/controls/joystick.h"     // IWYU pragma: export
#include "engine/ui/controls/scroll_view.h"  // IWYU pragma: export
#include "engine/ui/controls/slider.h"       // IWYU pragma: export
#include "engine/ui/controls/toggle.h"       // IWYU pragma: export
#include "engine/ui/events/event_system.h"   // IWYU pragma: export
#include "engine/ui/graphics/image.h"        // IWYU pragma: export
#include "engine/ui/graphics/label.h"        // IWYU pragma: export
#include "engine/ui/graphics/panels.h"       // IWYU pragma: export
#include "engine/ui/ui_system.h"             // IWYU pragma: export
