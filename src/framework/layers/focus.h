#pragma once

#include "engine/ui.h"

namespace fizzwick {

/// Selects a node afresh and makes it the place to which a lost focus returns. An empty Ref changes nothing.
inline void Focus(const Ref<Node>& node) {
    if (!node) return;
    EventSystem& events = EventSystem::Current();
    events.firstSelected = node;
    events.ClearSelection();
    events.Select(node);
}

template <std::derived_from<Component> T>
void Focus(const Ref<T>& control) {
    if (control) Focus(&control->GetNode());
}

}  // namespace fizzwick
