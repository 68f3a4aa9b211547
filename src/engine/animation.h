#pragma once

// What the game uses of animation: animators, clips, curves, timelines and tweens.
// The rest of engine/animation/ is its own.

#include "engine/animation/animator.h"         // IWYU pragma: export
#include "engine/animation/clip_player.h"      // IWYU pragma: export
#include "engine/animation/curve.h"            // IWYU pragma: export
#include "engine/animation/easing.h"           // IWYU pragma: export
#include "engine/animation/timeline.h"         // IWYU pragma: export
#include "engine/animation/timeline_player.h"  // IWYU pragma: export
#include "engine/animation/tween.h"            // IWYU pragma: export
