#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace fizzwick {

/// A scripted scene: one clip for the nodes under its player, and named tracks, each a clip for an animator that code
/// may choose. A cheap handle, and a field that is checked when the scene loads.
class Timeline {
public:
    struct Track {
        std::string name;
        /// Whose animator plays it unless another is bound; may be empty.
        std::string node;
        AnimationClip clip;
    };

    /// "match/intro" is the <Timeline> in assets/animations/match/intro.xml. The empty name gives none. Throws Error.
    static Timeline Parse(std::string_view name);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Timeline&) const = default;

    /// In seconds.
    float Duration() const { return Clip().Length(); }
    bool HasTrack(std::string_view name) const;

    const AnimationClip& Clip() const { return GetData().clip; }
    const std::vector<Track>& Tracks() const { return GetData().tracks; }

private:
    struct Data {
        AnimationClip clip;
        std::vector<Track> tracks;
    };

    const Data& GetData() const;

    std::shared_ptr<const Data> data_;
};

}  // namespace fizzwick
