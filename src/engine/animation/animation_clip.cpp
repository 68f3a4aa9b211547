/*
 * Turns a name into a shared handle on a clip. A plain name goes through the cache of
 * LoadAnimationFile, while one with a '#' loads a state graph and takes the clip of the state
 * named after it.
 */
#include "engine/animation/animation_clip.h"

#include "engine/animation/animation_file.h"
#include "engine/animation/clip_data.h"
#include "engine/animation/state_graph.h"

namespace fizzwick {
namespace {

ClipData ReadClipFile(const MarkupElement& root) {
    root.AllowOnly({"length", "loop", "rate"});
    return ClipData::Read(root);
}

}  // namespace

AnimationClip AnimationClip::Parse(std::string_view name) {
    if (name.empty()) return {};
    const size_t hash = name.find('#');
    if (hash == std::string_view::npos) return AnimationClip(LoadAnimationFile(name, "Clip", ReadClipFile));
    const auto graph = StateGraph::Load(name.substr(0, hash));
    return graph->states[graph->StateIndex(name.substr(hash + 1))].clip;
}

float AnimationClip::Length() const {
    return Data().length;
}

float AnimationClip::FrameRate() const {
    return Data().frameRate;
}

const ClipData& AnimationClip::Data() const {
    // Stands in for a null handle, so that length and loop can be read without a test.
    static const ClipData none;
    return data_ ? *data_ : none;
}

}  // namespace fizzwick
