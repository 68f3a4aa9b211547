#pragma once

#include "engine/scene.h"

namespace fizzwick {

/// Stops game time while the pause screen is open, in the status Local only: every other match goes on.
class PauseManager : public Component {
private:
    void OnEnable() override;
    void SetFrozen(bool frozen);

    bool frozen_ = false;
};

}  // namespace fizzwick
