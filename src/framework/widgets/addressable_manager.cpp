#include "framework/widgets/addressable_manager.h"

#include "engine/render.h"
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
    // At once as well: while the layer counts as shown it keeps the menus deaf, also to a box over it.
    HideLayer(Layer::Loading, 0);
}

}  // namespace fizzwick
