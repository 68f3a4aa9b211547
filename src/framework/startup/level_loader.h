#pragma once

#include <vector>

#include "engine/scene.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// Loads another scene beside its own, and shows the progress on bars or as a percentage.
class LevelLoader : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override { StartRoutine(Load()); }
    Routine Load();
    void UpdateBars(float progress) const;

    std::vector<Ref<Node>> loadingBarList_;
    std::vector<Ref<Node>> destroyObjects_;
    int levelIndex_ = 1;
    bool setLoadedSceneActive_ = true;
};

}  // namespace fizzwick::inline Brackwen::inline Framework
