#pragma once

#include "engine/scene/component.h"
#include "framework/layers/layer.h"

namespace fizzwick {

/// Sits on a dialog's layer. When that closes, the focus goes back to where it was before.
class ReturnFocus : public Component {
    void OnEnable() override;
    void LateUpdate() override;
    void OnLayerChange(Layer layer, UIAction action);

    Ref<Node> outside_;
};

}  // namespace fizzwick
