#include "framework/startup/level_loader.h"

#include "engine/scene.h"
#include "engine/ui.h"

namespace fizzwick::inline Brackwen::inline Framework {

void LevelLoader::Describe(Fields& fields) {
    fields.Optional("LoadingBarList", loadingBarList_);
    fields.Optional("DestroyObjects", destroyObjects_);
    fields.Optional("LevelIndex", levelIndex_);
    fields.Optional("setLoadedSceneActive", setLoadedSceneActive_);
}

Routine LevelLoader::Load() {
    const std::string name = Scenes::NameAt(levelIndex_);
    const auto load = Scenes::Instance().Load(name, SceneMode::Additive);
    while (!load->done) {
        UpdateBars(load->progress + 0.11f);  // A load stands at 0.9 while it waits to be activated.
        co_await NextFrame();
    }
    if (load->failed) co_return;

    // Full once loaded, even when the load was over before a step could show its progress.
    UpdateBars(1);
    for (const Ref<Node>& object : destroyObjects_) {
        if (object) object->Destroy();
    }
    if (setLoadedSceneActive_) Scenes::Instance().SetActive(*Scenes::Instance().Find(name));
}

void LevelLoader::UpdateBars(float progress) const {
    progress = Clamp01(progress);
    for (const Ref<Node>& bar : loadingBarList_) {
        if (const Ref<Image> image = bar->Get<Image>()) {
            image->fill = progress;
        } else if (const Ref<Label> label = bar->Get<Label>()) {
            label->SetText(fmt::format("{} %", static_cast<int>(progress * 100)));
        }
    }
}

}  // namespace fizzwick::inline Brackwen::inline Framework
