// Where a layer gives the focus when it opens: back where it was, on the way back from a page.

#include "engine/ui/controls/selectable.h"
#include "framework/layers/focus.h"
#include "framework/layers/layer_config.h"
#include "framework/layers/ui_manager.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

constexpr auto kNoPageYet = [](const auto& left) { return left.page == Layer::None; };

}  // namespace

// A layer that closes without the focus, as a Quests beside Main does, must not make Main forget its own.
void UIManager::RememberFocus(Layer layer) {
    std::erase_if(leftFocus_, [layer](const LeftFocus& left) { return left.layer == layer; });
    const Ref<Node> selected = EventSystem::Current().Selected();
    const Node& node = LayerManager::Instance()->GetLayerEntry(layer)->LayerConfig->GetNode();
    if (!selected || !selected->IsInside(node)) return;
    // Closed before, with no page opened since: a box that was dismissed, not a layer that a page replaced.
    std::erase_if(leftFocus_, kNoPageYet);
    leftFocus_.push_back({layer, selected});
}

// Coming back: the page that the layer was left for has closed, or is closing. What else closed on the way back, the
// page's Back among it, is forgotten, or the next opening of that page would start there.
void UIManager::GiveFocus(Layer layer, const LayerConfig& config) {
    const auto left = std::ranges::find(leftFocus_, layer, &LeftFocus::layer);
    const bool back = left != leftFocus_.end() && left->page != Layer::None &&
                      std::ranges::find(layerStack, left->page) == layerStack.end() && left->control;
    const Ref<Selectable> control = back ? left->control->Get<Selectable>() : nullptr;
    if (left != leftFocus_.end()) leftFocus_.erase(left);
    if (control && control->TakesFocus()) {
        std::erase_if(leftFocus_, kNoPageYet);
        return Focus(control);
    }
    for (LeftFocus& waiting : leftFocus_) {
        if (kNoPageYet(waiting)) waiting.page = layer;
    }
    config.SelectDefault();
}

}  // namespace fizzwick::inline Brackwen::inline Framework
