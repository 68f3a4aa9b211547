#include "frontend/widgets/addressable_manager.h"

#include "engine/render/assets/render_assets.h"
#include "framework/framework.h"

namespace fizzwick {

void AddressableManager::OnEnable() {
    Listen(Events::Instance()->OnMatchGameDestroyed, [this] { unloadNeeded_ = true; });
}

void AddressableManager::UnloadUnusedAssetsIfNeeded() {
    if (std::exchange(unloadNeeded_, false)) StartRoutine(CleanUp());
}

Routine AddressableManager::CleanUp() {
    // At once: a Show that was still queued would outlast the Hide below.
    ShowLayer(Layer::Loading, 0);
    co_await EndOfFrame();
    RenderAssets::Current().UnloadUnused();
    HideLayer(Layer::Loading);
}

}  // namespace fizzwick
