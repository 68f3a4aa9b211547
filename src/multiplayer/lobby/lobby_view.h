#pragma once

#include <memory>
#include <optional>

#include "engine/ui.h"
#include "framework/core/event_arguments.h"
#include "framework/layers/layer.h"
#include "framework/layers/view.h"
#include "multiplayer/lobby/lobby_flow.h"

namespace fizzwick {

class Button;
class CustomMatchLobbyView;
class Label;

/// The way into every match but a tournament's. Its flow (LobbyFlow) finds or makes the room, counts down, fills the
/// empty podiums with bots and starts the match; the view hands it what happens and draws what it shows.
class LobbyView : public View, public CancelHandler {
public:
    LobbyView();
    ~LobbyView() override;

    void Describe(Fields& fields) override;
    void onShow() override;
    void onHide() override;
    void OnCancel(UiEvent& event) override;

    void OnPlayerKicked() {
        flow_.Back();
        Draw();
    }

private:
    /// The flow's world as the game has it, in lobby_world.cpp.
    class InGame;

    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void OnLayerChange(Layer layer, UIAction action);
    /// Brings the screen to what the flow shows.
    void Draw();

    Ref<Node> searchingForOpponents_;
    Ref<Node> waitingForPlayers_;
    Ref<Label> countdownText_;
    Ref<Label> passcode_;
    Ref<Label> roomTag_;
    Ref<Button> startButton_;
    Ref<Button> backButton_;
    Ref<CustomMatchLobbyView> customMatchLobbyView_;

    std::unique_ptr<InGame> world_;
    LobbyFlow flow_;
    /// What the screen shows now; none before the first drawing.
    std::optional<LobbyScreen> drawn_;
};

}  // namespace fizzwick
