#pragma once

// A clip as its file has it. It names nodes and fields; a Rig finds them.

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/markup.h"

namespace fizzwick {

/// The keys of one attribute of a <Keys>.
struct ClipChannel {
    std::string node;
    /// Empty unless written as `Light.intensity`.
    std::string component;
    std::string property;
    /// Set for `position.y`, which keys one number of several.
    std::optional<int> axis;
    std::vector<WrittenKey> keys;
    SourceLine source;
};

struct ClipEvent {
    float time = 0;
    /// Empty for the animated node, or else the nearest above it, that has the action.
    std::string node;
    std::string action;
    std::optional<std::string> literal;
    SourceLine source;
};

struct ClipData {
    /// Takes `length`, `loop` and `rate` from the element, and its children except those with the tag `leaving`.
    static ClipData Read(const MarkupElement& element, std::string_view leaving = {}, float defaultLength = 0);

    float length = 0;
    float frameRate = 30;
    bool loop = false;
    std::vector<ClipChannel> channels;
    /// In order of time.
    std::vector<ClipEvent> events;
};

}  // namespace fizzwick
