#pragma once

// What the game uses of video: playing it, and its frames.
// The rest of engine/video/ is its own.

#include "engine/video/video_codec.h"   // IWYU pragma: export
#include "engine/video/video_player.h"  // IWYU pragma: export
