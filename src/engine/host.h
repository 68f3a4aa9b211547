#pragma once

// What the game uses of the host: the world outside it, its preferences, the web and the local time.
// The rest of engine/host/ is its own.

#include "engine/host/headless_host.h"  // IWYU pragma: export
#include "engine/host/host.h"           // IWYU pragma: export
#include "engine/host/local_time.h"     // IWYU pragma: export
#include "engine/host/platform.h"       // IWYU pragma: export
#include "engine/host/preferences.h"    // IWYU pragma: export
#include "engine/host/stack_trace.h"    // IWYU pragma: export
#include "engine/host/web.h"            // IWYU pragma: export
#include "engine/host/window_host.h"    // IWYU pragma: export
