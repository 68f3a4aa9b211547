#pragma once

// What the game uses of sound: sounds, their sources and the mixer.
// The rest of engine/audio/ is its own.

#include "engine/audio/audio_source.h"  // IWYU pragma: export
#include "engine/audio/mixer.h"         // IWYU pragma: export
#include "engine/audio/sound.h"         // IWYU pragma: export
#include "engine/audio/wave.h"          // IWYU pragma: export
