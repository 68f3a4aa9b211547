#pragma once

// Operations on all of a node's children, and copies of single components.

#include <string_view>

#include "engine/scene.h"

namespace fizzwick {

struct TransformEx {
    /// Destroys all children, or those of that name, at the end of the frame.
    static Node& Clear(Node& node);
    static Node& Clear(Node& node, std::string_view name);
};

struct TransformExtensions {
    static void DestroyChildren(Node& node) { node.DestroyChildren(); }
    static void DestroyImmediateChildren(Node& node);
};

struct SceneObjectEx {
    static void SetActiveChildren(Node& node, bool activeState);
};

class ComponentExtension {
public:
    /// Gives the component the other's described fields. Empty, and nothing is copied, when their classes differ.
    template <class T>
    static Ref<T> GetCopyOf(Component& component, T& other) {
        return CopyFields(component, other) ? static_cast<T*>(&component) : nullptr;
    }

    template <class T>
    static Ref<T> AddComponent(Node& node, T& toAdd) {
        return GetCopyOf(node.Add<T>(), toAdd);
    }

private:
    static bool CopyFields(Component& to, Component& from);
};

}  // namespace fizzwick
