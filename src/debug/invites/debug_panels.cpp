/*
 * Small independent components that turn clicks, keys and events into calls on the game's
 * managers. Emoji shortcuts go through the same ShowEmoji as a click on the button, so both follow
 * one rule about matches. The name panel closes on apply and comes back only if an error is
 * reported. The remaining components log tutorial phases, follow the main menu's visibility and
 * load the network scene.
 */
#include "debug/invites/debug_panels.h"

#include "backend/play_fab_manager.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/core/print.h"
#include "framework/framework.h"
#include "framework/session/match_game.h"
#include "multiplayer/social/emojis/emoji_manager.h"
#include "simulation/events.h"

namespace fizzwick {
namespace {

constexpr Color kCyan = Color::Rgb(0x00FFFF);

}  // namespace

void DebugEmojiButton::Describe(Fields& fields) {
    fields.Needs<Button>();
    fields.Optional("Emoji", Emoji);
    fields.Optional("inGame", inGame);
    fields.Action("ShowEmoji", &DebugEmojiButton::ShowEmoji);
}

void DebugEmojiButton::OnCreate() {
    Listen(Get<Button>()->onClick, &DebugEmojiButton::ShowEmoji);
}

void DebugEmojiButton::ShowEmoji() {
    // Outside a match -1 is sent in place of a player index. In a match the first local player's
    // index is used, and with no running game or no local player nothing is sent.
    int playerRef = -1;
    if (inGame) {
        const MatchGame* game = RunningGame();
        if (!game || game->LocalPlayers().empty()) return;
        playerRef = game->LocalPlayers().front().Index();
    }
    EmojiManager::Instance()->SendEmoji(Emoji, playerRef);
}

void DebugEmojiManager::ButtonConfig::Describe(Fields& fields) {
    fields.Required("Button", Button);
    fields.Required("Action", Action);
}

void DebugEmojiManager::Describe(Fields& fields) {
    fields.Optional("buttonConfigs", buttonConfigs);
}

void DebugEmojiManager::Update() {
    using Actions = PlayerActionManager::Actions;
    PlayerActionManager& manager = *PlayerActionManager::Instance();
    // The first player's action set is dereferenced below, so there must be one.
    if (manager.PlayerActions.empty()) return;
    InputActions& set = *manager.PlayerActions.front();
    for (const ButtonConfig& config : buttonConfigs) {
        // The range test relies on the eight shortcuts standing together in the enum. A config
        // outside it is logged on every update and skipped, without stopping the others.
        if (config.Action < Actions::EmojiShortcut1 || config.Action > Actions::EmojiShortcut8) {
            LogError("[DebugEmojiManager] Unhandled Action: {}", EnumName(config.Action));
            continue;
        }
        const PlayerAction* action = PlayerActionManager::Find(set, config.Action);
        if (action && action->WasPressed() && config.Button) config.Button->ShowEmoji();
    }
}

void DebugNameChange::Describe(Fields& fields) {
    fields.Required("nameChangeScreen", nameChangeScreen_);
    fields.Required("nameInputField", nameInputField_);
    fields.Required("errorText", errorText_);
    fields.Required("changeNameButton", changeNameButton_);
    fields.Required("applyButton", applyButton_);
}

void DebugNameChange::OnStart() {
    errorText_->SetText("");
    nameChangeScreen_->SetActive(false);
    Listen(changeNameButton_->onClick, &DebugNameChange::OnChangeNameButtonClicked);
    Listen(applyButton_->onClick, &DebugNameChange::OnApplyButtonClicked);
}

void DebugNameChange::OnChangeNameButtonClicked() {
    errorText_->SetText("");
    nameInputField_->SetText("");
    nameChangeScreen_->SetActive(true);
}

void DebugNameChange::OnApplyButtonClicked() {
    // The panel closes before the answer is known; OnError opens it again with the message, and
    // the typed name is still in the field.
    nameChangeScreen_->SetActive(false);
    errorText_->SetText("");
    PlayFabManager::Instance()->SetDisplayName(nameInputField_->Text(), {this, &DebugNameChange::OnError});
}

void DebugNameChange::OnError(const std::string& message) {
    errorText_->SetText(message);
    nameChangeScreen_->SetActive(true);
}

void DebugTutorialLogger::OnStart() {
    Listen(SimulationEvent<Simulation::EventTutorialPhaseFinished>(),
           [](const Simulation::EventTutorialPhaseFinished& event) {
               Print::Log(fmt::format("[TEST] Tutorial Phase {} finished!", event.Phase), kCyan, true);
           });
}

void DebugWandModeSwitcher::Describe(Fields& fields) {
    fields.Optional("buttonText", buttonText_);
}

void MainMenuOnly::OnCreate() {
    // The event reports changes only, so the state at creation has to be read directly.
    SetActive(IsShown(Layer::Main));
    Listen(Events::Instance()->OnLayerChange, [this](Layer layer, UIAction action) {
        // The layer is asked again instead of trusting the action, so the node follows what is
        // really shown. The subscription must keep working while the node is inactive, or nothing
        // would bring it back.
        if (layer == Layer::Main && action != UIAction::None) SetActive(IsShown(Layer::Main));
    });
}

void DebugNetworkTools::OnStart() {
    // A scene that is already loaded is not loaded a second time; the additive mode keeps the
    // current scene beside it.
    if (Scenes::Instance().Find(kScene)) return;
    Scenes::Instance().Load(std::string(kScene), SceneMode::Additive);
}

}  // namespace fizzwick
