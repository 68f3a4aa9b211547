#pragma once

// What the game uses of input: the player's keys, pads and pointer, and the actions bound to them.
// The rest of engine/input/ is its own. The host reports the keys and events, so they are declared with it.

#include "engine/host/controls.h"          // IWYU pragma: export
#include "engine/host/input_event.h"       // IWYU pragma: export
#include "engine/input/action_set.h"       // IWYU pragma: export
#include "engine/input/binding_capture.h"  // IWYU pragma: export
#include "engine/input/input_device.h"     // IWYU pragma: export
#include "engine/input/input_devices.h"    // IWYU pragma: export
#include "engine/input/menu_input.h"       // IWYU pragma: export
#include "engine/input/raw_input.h"        // IWYU pragma: export
