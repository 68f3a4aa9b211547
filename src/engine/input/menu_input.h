#pragma once

#include "engine/input/action_set.h"

namespace fizzwick {

class BindingCapture;

/// Submit, cancel and move, as the UI's event system reads them. Return and the arrows always work; the rest is Space,
/// Escape, W A S D and any pad until the game gives its own actions. All is quiet while a binding is being captured.
class MenuInput {
public:
    explicit MenuInput(App& app);
    ~MenuInput();

    static MenuInput& Current();

    /// The actions of one set. The defaults return when that set is gone.
    void SetActions(const PlayerAction& submit, const PlayerAction& cancel, const TwoAxisAction& move);

    bool SubmitPressed() const;
    bool CancelPressed() const;
    /// What is held now, each axis from -1 to 1; up is positive y.
    Vec2 Move() const;

private:
    struct Actions {
        const PlayerAction& submit;
        const PlayerAction& cancel;
        TwoAxisAction move;
    };
    struct OwnSet;

    const Actions& Chosen() const;

    const BindingCapture& capture_;
    std::unique_ptr<OwnSet> always_;
    std::unique_ptr<OwnSet> defaults_;
    std::optional<Actions> given_;
    LifeWatch givenLife_;
};

}  // namespace fizzwick
