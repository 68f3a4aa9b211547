#pragma once

#include "framework/core/singleton.h"
#include "framework/layers/layer.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// Tells each layer's View when the layer was shown or hidden.
class ViewManager : public Singleton<ViewManager> {
public:
    void Init();

private:
    static void OnLayerChange(Layer layer, UIAction action);

    Subscription subscription_;
};

}  // namespace fizzwick::inline Brackwen::inline Framework
