/*
 * Finds a named post-processing profile through the current RenderAssets.
 */
#include "engine/render/look.h"

#include "engine/render/assets/render_assets.h"

namespace fizzwick {

PostProfile PostProfile::Parse(std::string_view name) {
    return RenderAssets::Current().FindPostProfile(name);
}

}  // namespace fizzwick
