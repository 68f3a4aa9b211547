#pragma once

// What the game uses of drawing: meshes, sprites, cameras, lights, effects, and the quality they are drawn in.
// The rest of engine/render/ is its own.

#include "engine/render/assets/render_assets.h"      // IWYU pragma: export
#include "engine/render/bitmap.h"                    // IWYU pragma: export
#include "engine/render/cameras/camera.h"            // IWYU pragma: export
#include "engine/render/cameras/virtual_camera.h"    // IWYU pragma: export
#include "engine/render/drawables/flat_drawables.h"  // IWYU pragma: export
#include "engine/render/drawables/mesh_renderer.h"   // IWYU pragma: export
#include "engine/render/drawing/sprite.h"            // IWYU pragma: export
#include "engine/render/effects/particle_system.h"   // IWYU pragma: export
#include "engine/render/effects/trail_renderer.h"    // IWYU pragma: export
#include "engine/render/frame/frame_planner.h"       // IWYU pragma: export
#include "engine/render/lighting/lighting.h"         // IWYU pragma: export
#include "engine/render/look.h"                      // IWYU pragma: export
#include "engine/render/material.h"                  // IWYU pragma: export
#include "engine/render/mesh/geometry.h"             // IWYU pragma: export
#include "engine/render/mesh/mesh.h"                 // IWYU pragma: export
#include "engine/render/physics/body_2d.h"           // IWYU pragma: export
#include "engine/render/physics/box_collider.h"      // IWYU pragma: export
#include "engine/render/quality.h"                   // IWYU pragma: export
#include "engine/render/renderer.h"                  // IWYU pragma: export
#include "engine/render/shader_collection.h"         // IWYU pragma: export
#include "engine/render/texture.h"                   // IWYU pragma: export
