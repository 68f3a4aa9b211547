#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/signal.h"
#include "engine/scene/component.h"

namespace fizzwick {

/// One value that an event passes to an action. The value is null while a scene is only being checked.
struct ActionArgument {
    const std::type_info* type;
    const void* value;
};

/// A call that a scene file asks for: an action of a component, or a node's own SetActive or Destroy.
struct WiredCall {
    /// Does nothing once the target is gone. A failure is logged as the target's.
    void Invoke(std::span<const ActionArgument> arguments = {}) const;

    Ref<Node> node;
    Ref<Component> component;
    std::string action;
    std::optional<std::string> literal;
};

/// Calls an action by name on each component of the node that has it. False when none has.
bool CallAction(Node& node, std::string_view action, const std::optional<std::string>& literal = {});

/// A signal that a scene file can wire up as well: `onClick="Close; Hint.SetActive(false)"`. The wired calls come
/// first, and Clear leaves them.
template <class... Args>
class Event : public Signal<Args...> {
public:
    void Raise(Args... args) const {
        const std::array<ActionArgument, sizeof...(Args)> arguments{ActionArgument{&typeid(Args), &args}...};
        for (const WiredCall& call : wired) call.Invoke(arguments);
        Signal<Args...>::Raise(args...);
    }

    std::vector<WiredCall> wired;
};

}  // namespace fizzwick
