#pragma once

#include <vector>

#include "engine/ui/events/handlers.h"
#include "engine/ui/ui_system.h"

namespace fizzwick {

class Selectable;

/// Finds where the focus can go, among the controls as they are on the screen at this moment.
class FocusSearch {
public:
    FocusSearch();

    /// It is shown, or only scrolled out of sight, and no dialog lies over it.
    bool IsInReach(const Selectable& control) const;

    /// `preferred` if it can take the focus, or else the first control that can.
    Ref<Selectable> Start(const Ref<Node>& preferred) const;

    Ref<Selectable> Nearest(Selectable& from, MoveDirection direction) const;

private:
    struct Candidate {
        Selectable* control;
        Rect rect;
        bool visible;
    };

    std::vector<Candidate> inReach_;
};

}  // namespace fizzwick
