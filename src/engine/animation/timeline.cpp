/*
 * Reads a timeline file into data that copies of the handle share. The root's own clip and those
 * of its tracks are read with the same length. A handle without a file has no data and answers
 * from one shared empty value.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

#include "engine/animation/animation_file.h"
#include "engine/animation/clip_data.h"

namespace fizzwick {
namespace {

AnimationClip ReadClip(const MarkupElement& element, std::string_view leaving, float length) {
    return AnimationClip(std::make_shared<const ClipData>(ClipData::Read(element, leaving, length)));
}

}  // namespace

Timeline Timeline::Parse(std::string_view name) {
    Timeline timeline;
    if (name.empty()) return timeline;
    timeline.data_ = LoadAnimationFile<Data>(name, "Timeline", [](const MarkupElement& root) {
        root.AllowOnly({"length"});
        const auto length = root.Required<float>("length");
        // The root's clip leaves out the "Track" children, which are read one by one below.
        Data data{ReadClip(root, "Track", length), {}};
        for (const MarkupElement& child : root.children) {
            if (child.tag != "Track") continue;
            child.AllowOnly({"name", "node"});
            data.tracks.push_back(
                {child.Required("name"), child.Optional<std::string>("node", ""), ReadClip(child, {}, length)});
        }
        return data;
    });
    return timeline;
}

bool Timeline::HasTrack(std::string_view name) const {
    return std::ranges::count(Tracks(), name, &Track::name) > 0;
}

const Timeline::Data& Timeline::GetData() const {
    // Static, because the accessors hand out references into it.
    static const Data none;
    return data_ ? *data_ : none;
}

}  // namespace fizzwick
