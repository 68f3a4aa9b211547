/*
 * Destroys or switches a node's children one by one, and copies described fields between two
 * components of the same class.
 */
#include "framework/util/node_helpers.h"

#include "base/log.h"
#include "engine/scene.h"

namespace fizzwick {

Node& TransformEx::Clear(Node& node) {
    node.DestroyChildren();
    return node;
}

Node& TransformEx::Clear(Node& node, std::string_view name) {
    for (const Ref<Node>& child : node.Children()) {
        if (child->Name() == name) child->Destroy();
    }
    return node;
}

void TransformExtensions::DestroyImmediateChildren(Node& node) {
    for (const Ref<Node>& child : node.Children()) {
        if (child) child->DestroyNow();
    }
}

void SceneObjectEx::SetActiveChildren(Node& node, bool activeState) {
    for (const Ref<Node>& child : node.Children()) {
        if (child) child->SetActive(activeState);
    }
}

bool ComponentExtension::CopyFields(Component& to, Component& from) {
    // Compares the classes of the actual objects, not the declared ones, so a derived class does
    // not match its base.
    if (typeid(to) != typeid(from)) return false;
    try {
        detail::CopyFields(Fields(to), Fields(from), {});
        to.OnFieldsChanged();
    } catch (const Error& error) {
        LogError("[ComponentExtension] Error in GetCopyOf function. Message: {}", error.what());
    }
    // False means only that the classes differ. An Error during the copy is logged and still ends
    // in true.
    return true;
}

}  // namespace fizzwick
