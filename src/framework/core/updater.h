#pragma once

#include <vector>

#include "framework/core/singleton.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// Gives plain objects the frame calls that only components get.
class Updater : public SceneSingleton<Updater> {
public:
    /// Runs in the updater's next per-frame call. The newest runs first.
    void ExecuteNextFrame(Callback<> action) { nextFrameList_.push_back(std::move(action)); }

    Signal<> OnUpdate;
    Signal<> OnLateUpdate;

private:
    void Update() override;
    void LateUpdate() override { OnLateUpdate.Raise(); }

    std::vector<Callback<>> nextFrameList_;
};

}  // namespace fizzwick::inline Brackwen::inline Framework
