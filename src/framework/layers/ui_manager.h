#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/layers/layer_manager.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// The only way to show or hide a screen, or to change the backdrop. A delay is in game seconds; 0 is at once.
///
/// Delayed switches share one timer, which the first of them sets. A delayed Show waits only while another layer is
/// visible. A delayed Hide plays the closing animation at once, and the layer counts as shown until the timer ends.
/// A switch against a pending one is therefore ignored, unless CancelQueued came first. A closing layer takes no input.
class UIManager : public SceneSingleton<UIManager> {
public:
    void Describe(Fields& fields) override;

    /// Collects the layers and environments and hides them all. For InitManager.
    void Init();

    void Switch(Layer layer, UIAction action, float delay = kDefaultDelay);
    void Switch(const LayerConfig& layerConfig, UIAction action, float delay = kDefaultDelay);

    /// Here the default is the delay of the latest layer switch.
    void Switch(GameEnvironment environment, float delay = kDefaultDelay);

    /// Forgets the layer's delayed switch, if it has one. A layer that was closing opens again.
    void CancelQueued(Layer layer);

    /// Also forgets every delayed Show, so that no screen opens behind the ones that are closing.
    void HideAll(Layer exception = Layer::None, float delay = kDefaultDelay);

    /// Covers the screen around the moment at which the latest delayed switch happens.
    void DoBlende();

    // These only activate and deactivate: no animation, no change of state, no notification.
    void Show(Layer layer) { ShowHide(layer, UIAction::Show); }
    void Hide(Layer layer) { ShowHide(layer, UIAction::Hide); }
    void ShowHide(Layer layer, UIAction action);
    static void Show(const Ref<Node>& object) { ShowHide(object, UIAction::Show); }
    static void Hide(const Ref<Node>& object) { ShowHide(object, UIAction::Hide); }
    static void ShowHide(const Ref<Node>& object, UIAction action);

    /// Its container.
    Ref<Node> GetEnvironment(GameEnvironment environment) const;

    GameEnvironment ActiveEnvironment = GameEnvironment::None;
    float BaseDelay = 0.5f;

    /// True until Init has finished.
    bool Initializing = true;

    /// The layers that are shown or about to be, newest first. Quests is never among them.
    std::vector<Layer> layerStack;
    Layer lastClosedLayer = Layer::None;

private:
    void OnCreate() override;
    void InitLayers();
    void InitEnvironments();
    void Open(Layer layer);
    void Close(Layer layer);
    void TakeInput(Layer layer, bool taking);
    void Queue(Layer layer, UIAction action);
    void EndTimer();
    void FinishClosing(Layer layer);
    void EndEnvironmentTimer();
    void ShowBlend();
    void PutOnStack(Layer layer);

    std::string uiName_ = "UI";
    std::string environmentName_ = "Environment";
    float blendTime_ = 0.5f;
    float delay_ = 0.5f;
    Ref<Node> blend_;
    GameEnvironment endTimerEnvironment_ = GameEnvironment::None;
    std::map<GameEnvironment, Ref<Node>> environmentList_;
    bool timerStarted_ = false;
    std::vector<std::pair<Layer, UIAction>> delayed_;

    /// What the timer that is ending has yet to carry out.
    std::vector<std::pair<Layer, UIAction>> due_;
};

/// What screens say most often, in short.
inline void ShowLayer(Layer layer, float delay = kDefaultDelay) {
    UIManager::Instance()->Switch(layer, UIAction::Show, delay);
}

inline void HideLayer(Layer layer, float delay = kDefaultDelay) {
    UIManager::Instance()->Switch(layer, UIAction::Hide, delay);
}

}  // namespace fizzwick::inline Brackwen::inline Framework
