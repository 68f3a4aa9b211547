/*
 * Offers two named actions to animation clips: one turns its own node's name into a layer to hide,
 * the other looks up a node by the given path and deactivates it.
 */
#include "framework/layers/animation_events.h"

#include "engine/scene.h"
#include "framework/core/print.h"
#include "framework/layers/ui_manager.h"

namespace fizzwick::inline Brackwen::inline Framework {

void HideMeAnimationEvent::Describe(Fields& fields) {
    fields.Action("HideMe", &HideMeAnimationEvent::HideMe);
}

void HideMeAnimationEvent::HideMe() {
    HideLayer(LayerEntry::StringToLayer(Name()));
}

void HideObjAnimationEvent::Describe(Fields& fields) {
    fields.Action("HideObj", &HideObjAnimationEvent::HideObj);
}

void HideObjAnimationEvent::HideObj(const std::string& path) {
    Print::Log("HideObj");
    // A path that finds nothing is ignored.
    if (const Ref<Node> object = FindNode(path)) object->SetActive(false);
}

}  // namespace fizzwick::inline Brackwen::inline Framework
