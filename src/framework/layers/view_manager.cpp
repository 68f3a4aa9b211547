/*
 * Passes each layer change that Events announces on to the View in that layer's entry, once Init
 * has subscribed.
 */
#include "framework/layers/view_manager.h"

#include "base/enum_names.h"
#include "base/log.h"
#include "framework/core/events.h"
#include "framework/layers/layer_manager.h"

namespace fizzwick::inline Brackwen::inline Framework {

void ViewManager::Init() {
    // Ended first, so that a repeated Init does not get each change twice.
    subscription_.End();
    subscription_ = Events::Instance()->OnLayerChange.Subscribe(this, &ViewManager::OnLayerChange);
    if (StaticDebug()) LogInfo("ViewManager init");
}

void ViewManager::OnLayerChange(Layer layer, UIAction action) {
    const LayerEntry* entry = LayerManager::Instance()->GetLayerEntry(layer);
    // A layer without an entry and an entry without a View end up in the same branch.
    if (View* view = entry ? entry->View.Get() : nullptr) {
        view->Guarded([&] { action == UIAction::Show ? view->onShow() : view->onHide(); });
    } else if (StaticDebug()) {
        LogWarning("View {} not found :'(", EnumName(layer));
    }
}

}  // namespace fizzwick::inline Brackwen::inline Framework
