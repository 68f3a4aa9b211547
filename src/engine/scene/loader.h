#pragma once

// Makes nodes from XML. docs/scenes.md describes the format. Every mistake is an AssetError with its file and line,
// and leaves nothing behind.

#include <string_view>

#include "engine/scene/markup.h"
#include "engine/scene/node.h"

namespace fizzwick {

/// The dormant original of a template file ("templates/bomb"), to Instantiate. Loaded on first use.
Ref<Node> LoadTemplate(std::string_view name);

/// Builds the node that this text describes, in the active scene. For tests, mostly.
Node& LoadNode(std::string_view xml);

struct BuiltNode {
    Node& node;

    /// What the file says. The node itself is left switched off.
    bool active;
};

BuiltNode BuildNode(const MarkupElement& element, Node& parent);

}  // namespace fizzwick
