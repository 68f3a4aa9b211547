#pragma once

#include <memory>
#include <string_view>

namespace fizzwick {

struct ClipData;

/// Keys and events over a stretch of time: a cheap handle, and a field that is checked when the scene loads. One that
/// is made with no name is none: false, and of no length.
class AnimationClip {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::shared_ptr<const ClipData> data) : data_(std::move(data)) {}

    /// "hud/arrow" is the <Clip> in assets/animations/hud/arrow.xml; "robot#Jump" is the clip of that state of an
    /// <Animator>. Throws Error.
    static AnimationClip Parse(std::string_view name);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const AnimationClip&) const = default;

    /// In seconds.
    float Length() const;
    /// The frames a second that it is counted in. Playing is smooth whatever this is.
    float FrameRate() const;

    const ClipData& Data() const;

private:
    std::shared_ptr<const ClipData> data_;
};

}  // namespace fizzwick
