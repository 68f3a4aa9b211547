/*
 * Opens and closes layers, at once or after a delay, and swaps the 3D backdrop. A request passes
 * through Switch, which either acts directly or puts the layer in delayed_; when the shared timer
 * ends, EndTimer moves that queue to due_ and works it off. layerStack has the top screen at its
 * front and changes when a switch is requested, while the LayerManager's state changes when the
 * switch is carried out. delay_ holds the delay of the latest layer switch, and backdrops and the
 * blend use it too, so the layer has to be switched first.
 */
#include "framework/layers/ui_manager.h"

#include "base/enum_names.h"
#include "base/log.h"
#include "engine/ui.h"
#include "framework/core/account.h"
#include "framework/core/analytics.h"
#include "framework/core/events.h"
#include "framework/core/scene_timer.h"
#include "framework/layers/layer_config.h"
#include "framework/startup/init_manager.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

bool MayRestartTimer() {
    // The titles are read only once there is an account with an initialized player.
    const Account* account = Account::Find();
    return account && account->PlayerInitialized() && account->Titles().ModuleActiveStateData.TestTimerFix;
}

}  // namespace

void UIManager::Switch(Layer layer, UIAction action, float delay) {
    // Stored before any early return, so even a call with Layer::None sets the delay for what
    // follows.
    delay_ = delay == kDefaultDelay ? BaseDelay : delay;
    if (InitManager::Instance()->UseAnalytics) {
        // Reported before a toggle is resolved, so toggling the shop counts as "LayerShop_Toggle".
        Analytics::Instance()->GameplayEvent(fmt::format("Layer{}_{}", EnumName(layer), EnumName(action)), 1);
    }
    if (layer == Layer::None || action == UIAction::None) return;

    const LayerManager& layers = *LayerManager::Instance();
    // Before the stack: a layer that the scene lacks is never shown, and must not become the top screen.
    if (layers.GetAction(layer) == UIAction::None) return LogWarning("Layer named {} not found", EnumName(layer));
    if (action == UIAction::Toggle) action = layers.GetToggledStatus(layer);
    // A layer waiting to open still has the state Hide, so hiding it ends here. HideAll therefore
    // cancels such layers itself.
    if (layers.IsAction(layer, action)) return;

    if (action == UIAction::Hide) return Close(layer);
    PutOnStack(layer);
    // With a delay of 0.3 and another layer visible, the new one waits for that delay; with
    // nothing visible it opens at once.
    delay_ != 0 && !layers.IsNothingVisible() ? Queue(layer, UIAction::Show) : Open(layer);
}

void UIManager::Switch(const LayerConfig& layerConfig, UIAction action, float delay) {
    if (const LayerEntry* entry = LayerManager::Instance()->GetLayerEntry(layerConfig))
        Switch(entry->Layer, action, delay);
}

// A screen that is on its way in would otherwise open over the clear screen once its delay is over.
void UIManager::HideAll(Layer exception, float delay) {
    // Collected first, because CancelQueued erases from both queues and would upset the loops.
    // due_ has entries when this is called while EndTimer is running.
    std::vector<Layer> opening;
    for (const auto& [layer, action] : delayed_) {
        if (action == UIAction::Show && layer != exception) opening.push_back(layer);
    }
    for (const auto& [layer, action] : due_) {
        if (action == UIAction::Show && layer != exception) opening.push_back(layer);
    }
    for (const Layer layer : opening) CancelQueued(layer);
    for (const LayerEntry& entry : LayerManager::Instance()->GetAllLayersWithAction(UIAction::Show, {exception})) {
        Switch(entry.Layer, UIAction::Hide, delay);
    }
}

void UIManager::Open(Layer layer) {
    // A delayed layer took its place when it was requested. Moving it now would put it above a
    // screen that was requested later.
    if (std::ranges::find(layerStack, layer) == layerStack.end()) PutOnStack(layer);
    // A delayed closing may have switched the input off.
    TakeInput(layer, true);
    Show(layer);
    const Ref<LayerConfig> config = LayerManager::Instance()->GetLayerEntry(layer)->LayerConfig;
    config->SelectDefault();
    config->PlayOpening();
    // Announced last, so listeners find the layer active, focused and playing its opening.
    LayerManager::Instance()->SetAction(layer, UIAction::Show);
}

void UIManager::Close(Layer layer) {
    // The layer below becomes the top screen right away, even if this one is still playing its
    // closing.
    std::erase(layerStack, layer);
    LayerManager::Instance()->GetLayerEntry(layer)->LayerConfig->PlayClosing();
    if (delay_ != 0) {
        TakeInput(layer, false);
        // The state stays Show until FinishClosing, so the layer still counts as visible
        // meanwhile.
        Queue(layer, UIAction::Hide);
    } else {
        TakeInput(layer, true);
        // Its delayed hide, if one is pending, is done now: left waiting, it would close the layer once it is back.
        const auto isThisLayer = [layer](const auto& waiting) { return waiting.first == layer; };
        std::erase_if(delayed_, isThisLayer);
        std::erase_if(due_, isThisLayer);
        Hide(layer);
        LayerManager::Instance()->SetAction(layer, UIAction::Hide);
    }
    lastClosedLayer = layer;
}

// Once only: a hide takes a layer off the stack, and a second entry would leave it as the top screen while hidden.
void UIManager::PutOnStack(Layer layer) {
    // Quests never becomes the top screen.
    if (layer == Layer::Quests) return;
    std::erase(layerStack, layer);
    layerStack.insert(layerStack.begin(), layer);
}

void UIManager::Queue(Layer layer, UIAction action) {
    // Each layer waits at most once, and a newer request replaces the older action.
    const auto waiting = std::ranges::find(delayed_, layer, &std::pair<Layer, UIAction>::first);
    (waiting == delayed_.end() ? delayed_.emplace_back() : *waiting) = {layer, action};

    // All waiting layers share the first one's timer. If it runs for 0.5 and a second layer joins
    // after 0.4, that one waits just another 0.1.
    if (!std::exchange(timerStarted_, true)) {
        SceneTimer::Instance()->Add(delay_, {this, &UIManager::EndTimer});
    } else if (MayRestartTimer()) {
        LogInfo("Timer started was true. Is set to false manually.");
        timerStarted_ = false;
    }
}

void UIManager::CancelQueued(Layer layer) {
    const auto isThisLayer = [layer](const auto& waiting) { return waiting.first == layer; };
    const auto waiting = std::ranges::find_if(delayed_, isThisLayer);
    const auto due = std::ranges::find_if(due_, isThisLayer);
    if (waiting == delayed_.end() && due == due_.end()) return;
    // An entry in delayed_ was requested after the one in due_, so it decides.
    const UIAction action = waiting == delayed_.end() ? due->second : waiting->second;
    std::erase_if(delayed_, isThisLayer);
    std::erase_if(due_, isThisLayer);

    // A layer not yet shown only has to leave the stack. One that was closing gets back its place,
    // its input and its opening animation.
    if (!IsShown(layer)) {
        std::erase(layerStack, layer);
    } else if (action == UIAction::Hide) {
        PutOnStack(layer);
        TakeInput(layer, true);
        LayerManager::Instance()->GetLayerEntry(layer)->LayerConfig->PlayOpening();
    }
}

// Otherwise a second click during the closing could open another screen beside the one that the first one opens.
void UIManager::TakeInput(Layer layer, bool taking) {
    Node& node = LayerManager::Instance()->GetLayerEntry(layer)->LayerConfig->GetNode();
    CanvasGroup* group = node.RawGet<CanvasGroup>();
    // Without a group nothing blocks the input, so one is added only to switch it off.
    if (!group && taking) return;
    (group ? *group : node.Add<CanvasGroup>()).interactable = taking;
}

// The queue is handed over first: a view may well ask for another delayed switch while this one is carried out.
void UIManager::EndTimer() {
    // Reset before the work starts, so that a switch requested meanwhile can start a timer of its
    // own.
    timerStarted_ = false;
    due_ = std::exchange(delayed_, {});
    // Each entry is copied and removed before it is handled, because handling it may cancel others
    // in due_. An iterator kept across the call could become invalid.
    while (!due_.empty()) {
        const auto [layer, action] = due_.front();
        due_.erase(due_.begin());
        // The layer may have reached this state by an immediate switch in the meantime.
        if (LayerManager::Instance()->IsAction(layer, action)) continue;
        action == UIAction::Show ? Open(layer) : FinishClosing(layer);
    }
}

void UIManager::FinishClosing(Layer layer) {
    std::erase(layerStack, layer);
    TakeInput(layer, true);
    // Listeners hear of it while the container is still active.
    LayerManager::Instance()->SetAction(layer, UIAction::Hide);
    if (!IsShown(layer)) Hide(layer);  // Its onHide may have shown it again.
}

void UIManager::Switch(GameEnvironment environment, float delay) {
    if (environment == GameEnvironment::None) return LogWarning("Not allowed to set Environment.None");
    if (environment == ActiveEnvironment) {
        return LogWarning("A script is trying to set same Environment that is already active");
    }
    // One target is kept, so a request made during the wait replaces it.
    endTimerEnvironment_ = environment;
    // By default the backdrop changes along with the latest layer switch: after one with a delay
    // of 0.4, it waits 0.4 too.
    if (delay == kDefaultDelay) delay = delay_;
    if (delay == 0) return EndEnvironmentTimer();
    SceneTimer::Instance()->Add(delay, {this, &UIManager::EndEnvironmentTimer});
}

void UIManager::EndEnvironmentTimer() {
    if (ActiveEnvironment != GameEnvironment::None) Hide(GetEnvironment(ActiveEnvironment));
    Show(GetEnvironment(endTimerEnvironment_));
    ActiveEnvironment = endTimerEnvironment_;
    Events::Instance()->FireEnvironmentChange(ActiveEnvironment);
}

Ref<Node> UIManager::GetEnvironment(GameEnvironment environment) const {
    const auto container = environmentList_.find(environment);
    // An environment without a node gives an empty Ref, which ShowHide reports and otherwise
    // ignores.
    return container == environmentList_.end() ? nullptr : container->second;
}

void UIManager::DoBlende() {
    if (delay_ == 0) return LogInfo("Use 'Blende' with Delay 0 not possible.");
    // Centres the blend on the moment of the switch. With a delay of 1 and a blend time of 0.4 it
    // starts at 0.8 and ends at 1.2. A delay shorter than half the blend starts it at once.
    const float wait = delay_ - 0.5f * blendTime_;
    if (wait <= 0) return ShowBlend();
    SceneTimer::Instance()->Add(wait, {this, &UIManager::ShowBlend});
}

void UIManager::ShowBlend() {
    Show(blend_);
    SceneTimer::Instance()->Add(blendTime_, {this, [this] { Hide(blend_); }});
}

void UIManager::ShowHide(Layer layer, UIAction action) {
    const LayerEntry* entry = LayerManager::Instance()->GetLayerEntry(layer);
    if (!entry) return LogWarning("Layer named {} not found", EnumName(layer));
    if (InitManager::Instance()->UIDebug)
        LogWarning("{}({})", action == UIAction::Show ? "Show" : "Hide", EnumName(layer));
    // Only the container is switched. The layer's own node, with its LayerConfig and CanvasGroup,
    // is left as it is.
    ShowHide(entry->ContainerObject, action);
}

void UIManager::ShowHide(const Ref<Node>& object, UIAction action) {
    const bool show = action == UIAction::Show;
    if (!object) return LogWarning("{} failed -> obj null", show ? "Show" : "Hide");
    object->SetActive(show);
}

}  // namespace fizzwick::inline Brackwen::inline Framework
