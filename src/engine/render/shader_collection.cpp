/*
 * Maps a name to a quality level and records requests to compile its shaders. The record serves
 * renderers made later, and the signal reaches those that already listen.
 */
#include "engine/render/shader_collection.h"

#include "base/error.h"
#include "engine/scene/app.h"

namespace fizzwick {

ShaderCollection ShaderCollection::Parse(std::string_view name) {
    ShaderCollection collection;
    for (int level = 0; level < RenderQuality::kLevels; ++level) {
        // The underscore makes the whole last word match: "Low" fits "Quality_Low", but "ow" does
        // not.
        if (AppState<RenderQuality>().Pipeline(level).name.ends_with(fmt::format("_{}", name)))
            collection.level_ = level;
    }
    if (!collection.level_ && name != "Current") throw Error("\"{}\" is neither a quality level nor Current", name);
    // For "Current" the level stays empty and is looked up at each call, so it follows later
    // changes of quality.
    return collection;
}

bool ShaderCollection::IsWarm() const {
    return AppState<Requests>().levels[static_cast<std::size_t>(Level())];
}

void ShaderCollection::WarmUp() const {
    Requests& requests = AppState<Requests>();
    requests.levels[static_cast<std::size_t>(Level())] = true;
    requests.OnRequested.Raise(Level());
}

int ShaderCollection::Level() const {
    return level_.value_or(AppState<RenderQuality>().Level());
}

}  // namespace fizzwick
