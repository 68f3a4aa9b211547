#pragma once

#include <functional>
#include <optional>

#include "engine/input/action_set.h"

namespace fizzwick {

struct ListenOptions {
    bool includeKeys = true;
    bool includeControllers = true;
    /// The new binding takes the place of the action's others of its kind.
    bool replaceSameKind = true;
    /// The set's other actions lose it.
    bool unsetDuplicates = true;

    /// Whether to take what was pressed. After a refusal the capture goes on, unless the handler stops it.
    std::function<bool(PlayerAction&, InputBinding)> onFound{};
    std::function<void(PlayerAction&, InputBinding)> onAdded{};
    /// Called once, however the capture ends, unless the action's set is gone.
    std::function<void(PlayerAction&)> onEnded{};
};

/// Rebinds an action to whatever the player presses next. The press counts when it is let go, and the menus are deaf
/// meanwhile, so that it does nothing else. Modifiers are keys like any other. A player who has nothing of the wanted
/// kind at hand backs out with Escape or the pad's Action2.
class BindingCapture : public Owner {
public:
    explicit BindingCapture(App& app);

    static BindingCapture& Current();

    /// Ends the capture that is running, if any. The handlers are dropped with the action's set.
    void Listen(PlayerAction& action, ListenOptions options);
    void Stop();
    bool IsListening() const { return setLife_.Alive(); }

private:
    struct Press {
        InputBinding binding;
        const InputDevice* pad;
    };

    void Update();
    std::optional<Press> FindPress() const;
    bool IsWanted(InputBinding binding) const;
    void Offer(InputBinding binding);
    void Assign(InputBinding binding);

    RawInput& input_;
    PlayerAction* action_ = nullptr;
    LifeWatch setLife_;
    ListenOptions options_;
    std::optional<Press> press_;
};

}  // namespace fizzwick
