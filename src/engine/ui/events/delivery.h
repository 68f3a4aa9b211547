#pragma once

// Hands an event to the components of a node, and up the tree.

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"

namespace fizzwick {

template <class Handler>
bool HasHandler(const Node& node) {
    return std::ranges::any_of(node.RawComponents(), [](const auto& component) {
        return component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get());
    });
}

/// The node itself or the nearest above it that has a Handler.
template <class Handler>
Ref<Node> NearestHandler(const Ref<Node>& from) {
    Node* node = from.Get();
    while (node && !HasHandler<Handler>(*node)) node = node->RawParent();
    return node;
}

/// Calls each Handler of one node, and returns whether any of them kept the event. `Among::All` includes those that are
/// switched off.
template <class Handler, class EventType>
bool Deliver(const Ref<Node>& node, void (Handler::*method)(EventType&), EventType& event,
             Among among = Among::Active) {
    if (!node) return false;
    // Chosen beforehand, as the first may well hide the node.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : node->RawComponents()) {
        const bool listening = among == Among::All || component->IsActiveAndEnabled();
        if (listening && dynamic_cast<Handler*>(component.get())) handlers.emplace_back(component.get());
    }
    bool kept = false;
    for (const Ref<Component>& handler : handlers) {
        if (!handler) continue;
        handler->Guarded([&] { (dynamic_cast<Handler&>(*handler).*method)(event); });
        kept |= !std::exchange(event.passedOn, false);
    }
    return kept;
}

/// Delivers to the nearest node, from `from` upwards, that keeps the event, and returns that node.
template <class Handler, class EventType>
Ref<Node> Bubble(Ref<Node> from, void (Handler::*method)(EventType&), EventType& event) {
    for (; from; from = from ? from->Parent() : nullptr) {
        if (Deliver(from, method, event)) return from;
    }
    return {};
}

}  // namespace fizzwick
