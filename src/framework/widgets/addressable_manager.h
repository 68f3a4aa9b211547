#pragma once

#include "framework/core/singleton.h"

namespace fizzwick {

/// Gives back what a match used, behind the loading screen, when the player is next in a menu.
class AddressableManager : public SceneSingleton<AddressableManager> {
public:
    void UnloadUnusedAssetsIfNeeded();

private:
    void OnEnable() override;
    Routine CleanUp();

    bool unloadNeeded_ = false;
};

}  // namespace fizzwick
