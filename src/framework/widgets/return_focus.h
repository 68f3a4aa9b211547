#pragma once

#include "engine/scene.h"
#include "framework/layers/layer.h"

namespace fizzwick {

/// Sits on a dialog's layer. When that closes, the focus goes back to where it was before.
/// On a panel inside a layer, it does so when the panel is switched off.
class ReturnFocus : public Component {
    void OnEnable() override;
    void OnDisable() override { GiveBack(); }
    void LateUpdate() override;
    void GiveBack() const;
    void OnLayerChange(Layer layer, UIAction action);

    Ref<Node> outside_;
};

}  // namespace fizzwick
