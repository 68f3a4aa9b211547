/*
 * Carries out wired calls on a component or node, and calls a named action across one node's
 * components.
 */
#include "engine/scene/event.h"

#include "engine/scene/fields.h"

namespace fizzwick {

void WiredCall::Invoke(std::span<const ActionArgument> arguments) const {
    if (Component* target = component.Get()) {
        target->Guarded([&] { Fields(*target).FindAction(action)->run({literal, arguments}); });
    } else if (node && action == "SetActive") {
        node->SetActive(detail::TakeArgument<bool>({literal, arguments}, 0));
    } else if (node) {
        // Wire sets `node` for SetActive and Destroy alone, so Destroy is what remains here.
        node->Destroy();
    }
}

bool CallAction(Node& node, std::string_view action, const std::optional<std::string>& literal) {
    std::vector<WiredCall> calls;
    for (const auto& component : node.RawComponents()) {
        if (Fields(*component).FindAction(action)) calls.push_back({{}, component.get(), std::string(action), literal});
    }
    // Run only after the search, because an action may add or remove components and so upset a
    // loop over them.
    for (const WiredCall& call : calls) call.Invoke();
    return !calls.empty();
}

}  // namespace fizzwick
