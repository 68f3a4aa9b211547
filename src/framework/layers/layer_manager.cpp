/*
 * Builds the entries that describe layers, finds them again and keeps their Show or Hide state. An
 * entry is made and checked by LayerEntry::Of, then handed to AddLayerEntry; from then on the
 * layer is looked up by its enum value or its LayerConfig. SetAction records a state and announces
 * it, but moves no node: the UIManager does that.
 */
#include "framework/layers/layer_manager.h"

#include "base/enum_names.h"
#include "base/error.h"
#include "base/log.h"
#include "framework/core/events.h"
#include "framework/layers/layer_config.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

// Gives the first match or null, without a warning. The pointer is const when the entries are.
auto* FindEntry(auto& entries, Layer layer) {
    const auto entry = std::ranges::find(entries, layer, &LayerEntry::Layer);
    return entry == entries.end() ? nullptr : &*entry;
}

}  // namespace

LayerEntry LayerEntry::Of(Node& layerNode) {
    const std::string& name = layerNode.Name();
    LayerEntry entry{.LayerConfig = layerNode.Get<Framework::LayerConfig>(),
                     .ContainerObject = layerNode.Find("Container"),
                     .View = layerNode.Get<Framework::View>()};
    // Container, LayerConfig and a name from the enum are required. A View is optional, and
    // GetView gives an empty Ref without one.
    if (!entry.ContainerObject) throw Error("Layer {} hasn't a child named 'Container' :'(", name);
    if (!entry.LayerConfig) throw Error("Layer {} hasn't a 'LayerConfig' Script on it :'(", name);
    entry.Layer = StringToLayer(name);
    if (entry.Layer == Layer::None) throw Error("Layer {} not found in ENUM :'(", name);
    return entry;
}

Layer LayerEntry::StringToLayer(std::string_view name) {
    const std::optional<Framework::Layer> layer = ParseEnum<Framework::Layer>(name);
    if (!layer) LogWarning("Layer {} not set in ENUM", name);
    return layer.value_or(Layer::None);
}

void LayerManager::AddLayerEntry(LayerEntry entry) {
    // An entry whose container is gone is overwritten in place, which also resets its state to
    // that of the new entry.
    LayerEntry* former = FindEntry(entries_, entry.Layer);
    (former && !former->ContainerObject ? *former : entries_.emplace_back()) = std::move(entry);
}

const LayerEntry* LayerManager::GetLayerEntry(Layer layer) const {
    const LayerEntry* entry = FindEntry(entries_, layer);
    if (!entry) LogWarning("No LayerEntry for Layer {} :'(", EnumName(layer));
    return entry;
}

const LayerEntry* LayerManager::GetLayerEntry(const LayerConfig& config) const {
    for (const LayerEntry& entry : entries_) {
        // Compared by address, so the node's name plays no part.
        if (entry.LayerConfig.Get() == &config) return &entry;
    }
    LogWarning("No LayerEntry for Layer {} :'(", config.Name());
    return nullptr;
}

UIAction LayerManager::GetAction(Layer layer) const {
    const LayerEntry* entry = FindEntry(entries_, layer);
    return entry ? entry->Action : UIAction::None;
}

UIAction LayerManager::GetToggledStatus(Layer layer) const {
    const UIAction action = GetAction(layer);
    if (action == UIAction::None) return UIAction::None;
    return action == UIAction::Hide ? UIAction::Show : UIAction::Hide;
}

bool LayerManager::IsAction(Layer layer, UIAction action) const {
    // An unknown layer also reports None, so without the first test asking for None would match
    // it.
    return action != UIAction::None && GetAction(layer) == action;
}

void LayerManager::SetAction(Layer layer, UIAction action) {
    LayerEntry* entry = FindEntry(entries_, layer);
    // Toggle must be resolved through GetToggledStatus first, as just Show and Hide can be stored.
    if (!entry || action == UIAction::None || action == UIAction::Toggle) return;
    entry->Action = action;
    Events::Instance()->FireLayerChange(layer, action);
}

std::vector<LayerEntry> LayerManager::GetAllLayersWithAction(UIAction action,
                                                             const std::vector<Layer>& excluded) const {
    // The result holds copies, so a caller such as HideAll can switch layers while walking through
    // it.
    std::vector<LayerEntry> matches;
    std::ranges::copy_if(entries_, std::back_inserter(matches), [&](const LayerEntry& entry) {
        return entry.Action == action && std::ranges::find(excluded, entry.Layer) == excluded.end();
    });
    return matches;
}

bool LayerManager::IsNothingVisible() const {
    // A layer that is still closing counts as visible, because its state stays Show until the
    // delay is over.
    return std::ranges::find(entries_, UIAction::Show, &LayerEntry::Action) == entries_.end();
}

}  // namespace fizzwick::inline Brackwen::inline Framework
