#pragma once

// Copies of a node and everything below it. Described fields are copied as they stand; Refs and wiring that point into
// the original point into the copy. Subscriptions and other run-time state are not copied. The copy is named like the
// original plus "(Clone)", and is active if the original's own switch is on.

#include "engine/scene/component.h"

namespace fizzwick {

/// Where in the world a copy begins.
struct Placement {
    Vec3 position{0};
    Quat rotation = kNoRotation;
};

namespace detail {
/// The copy of `wanted`, which is `original` or one of its components. Without a parent it joins the active scene.
Owner& CopyTree(Node& original, const Owner& wanted, Node* parent, const Placement* placement);
}  // namespace detail

/// T is Node, or a component whose whole node is copied.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Node& parent) {
    return &static_cast<T&>(detail::CopyTree(original->GetNode(), *original, &parent, nullptr));
}

/// Into the active scene.
template <class T>
Ref<T> Instantiate(const Ref<T>& original) {
    return &static_cast<T&>(detail::CopyTree(original->GetNode(), *original, nullptr, nullptr));
}

template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement, Node* parent = nullptr) {
    return &static_cast<T&>(detail::CopyTree(original->GetNode(), *original, parent, &placement));
}

}  // namespace fizzwick
