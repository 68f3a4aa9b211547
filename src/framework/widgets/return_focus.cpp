#include "framework/widgets/return_focus.h"

#include "framework/framework.h"
#include "framework/layers/focus.h"

namespace fizzwick {

void ReturnFocus::OnEnable() {
    Listen(Events::Instance()->OnLayerChange, &ReturnFocus::OnLayerChange);
    LateUpdate();
}

// Followed all along, because a layer takes the focus before anybody hears that it has opened.
void ReturnFocus::LateUpdate() {
    const Ref<Node> selected = EventSystem::Current().Selected();
    if (selected && !selected->IsInside(GetNode())) outside_ = selected;
}

void ReturnFocus::OnLayerChange(Layer layer, UIAction action) {
    if (action == UIAction::Hide && EnumName(layer) == Name()) GiveBack();
}

void ReturnFocus::GiveBack() const {
    if (outside_ && outside_->ActiveInHierarchy()) Focus(outside_);
}

}  // namespace fizzwick
