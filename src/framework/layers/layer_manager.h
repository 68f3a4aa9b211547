#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/layers/layer.h"
#include "framework/layers/view.h"

namespace fizzwick::inline Brackwen::inline Framework {

class LayerConfig;

/// One screen: its nodes, and whether it is shown.
struct LayerEntry {
    /// Throws Error when the node is not fit to be a layer.
    static LayerEntry Of(Node& layerNode);

    /// None, with a warning, for an unknown name.
    static Framework::Layer StringToLayer(std::string_view name);

    template <class T>
    Ref<T> GetView() const {
        return View.As<T>();
    }

    Framework::Layer Layer = Layer::None;
    Ref<Framework::LayerConfig> LayerConfig;
    UIAction Action = UIAction::Hide;
    Ref<Node> ContainerObject;
    Ref<Framework::View> View;
};

/// Knows every layer and its state. Layers are switched only through the UIManager.
class LayerManager : public Singleton<LayerManager> {
public:
    /// Replaces an entry of the same layer whose scene is gone.
    void AddLayerEntry(LayerEntry entry);

    /// Both give null, with a warning, without one.
    const LayerEntry* GetLayerEntry(Layer layer) const;
    const LayerEntry* GetLayerEntry(const LayerConfig& config) const;

    /// None for an unknown layer.
    UIAction GetAction(Layer layer) const;
    UIAction GetToggledStatus(Layer layer) const;
    bool IsAction(Layer layer, UIAction action) const;

    /// Stores Show or Hide and raises OnLayerChange, also when nothing changed.
    void SetAction(Layer layer, UIAction action);

    std::vector<LayerEntry> GetAllLayersWithAction(UIAction action, const std::vector<Layer>& excluded = {}) const;
    bool IsNothingVisible() const;

private:
    std::deque<LayerEntry> entries_;
};

/// Another screen's view: `GetView<LobbyView>(Layer::Lobby)->Leave()`. Empty when it has none of that class.
template <class T>
Ref<T> GetView(Layer layer) {
    const LayerEntry* entry = LayerManager::Instance()->GetLayerEntry(layer);
    return entry ? entry->GetView<T>() : nullptr;
}

/// False where the scene has no such screen: a player's build has no debug layers.
inline bool HasLayer(Layer layer) {
    return LayerManager::Instance()->GetAction(layer) != UIAction::None;
}

inline bool IsShown(Layer layer) {
    return LayerManager::Instance()->IsAction(layer, UIAction::Show);
}

}  // namespace fizzwick::inline Brackwen::inline Framework
