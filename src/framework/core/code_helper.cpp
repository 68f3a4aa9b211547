/*
 * Searches a node tree by name and looks up component classes in the App's registry.
 */
#include "framework/core/code_helper.h"

#include "engine/scene.h"

namespace fizzwick::inline Brackwen::inline Framework {

Ref<Node> CodeHelper::FindRecursive(std::string_view name, Node& node) {
    if (node.Name() == name) return &node;
    // A child's whole subtree is tried before the next sibling, even when that sibling itself has
    // the name.
    for (const auto& child : node.RawChildren()) {
        if (Ref<Node> found = FindRecursive(name, *child)) return found;
    }
    return {};
}

ComponentFactory CodeHelper::FindClass(std::string_view className) {
    return App::Current().Components().Find(className);
}

void CodeHelper::ThrowWrongClass(const Component& made, const std::type_info& wanted) {
    throw Error("{} is no {}", TypeName(typeid(made)), TypeName(wanted));
}

}  // namespace fizzwick::inline Brackwen::inline Framework
