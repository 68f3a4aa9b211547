#include "multiplayer/rooms/next_match.h"

#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/net/realtime.h"
#include "match/session/session_runner.h"
#include "multiplayer/rooms/room_manager.h"

namespace fizzwick {

void GameModeManager::OnEnable() {
    Listen(Events::Instance()->OnLayerChange, &GameModeManager::OnLayerChange);
}

void GameModeManager::OnLayerChange(Layer layer, UIAction action) {
    if (layer != Layer::Main || action != UIAction::Show || !std::exchange(shouldSwitchToQuickplay_, false)) return;
    Events::Instance()->SetGameplayStatus(GameplayStatus::Quickplay);
    if (auto& config = Config::Instance()->CurrentRuntimeConfig) config->GameMode = GameMode::Quickplay;
    Events::Instance()->FireOnGameModeSet(GameMode::Quickplay);
    // The party follows its leader's match setup, so the mode that quickplay brought back is published to it at once:
    // until the leader changed the mode again, the others would be shown the last match's.
    if (RoomHas(RoomKeys::USINGFRIENDFEATURE_KEY)) RoomManager::Instance()->UpdateRuntimeConfig();
}

void RematchManager::JoinRematchRoom() {
    if (RoomManager::Instance()->StartRematch()) ShowLayer(Layer::Lobby, 0);
}

void RematchManager::OnEnable() {
    Listen(Events::Instance()->OnJoinedPhotonLobby, JoinRematchRoom);
    Listen(Events::Instance()->OnMatchGameDestroyed, [this] {
        if (std::exchange(shouldRematch_, false)) RoomManager::Instance()->StartMatch();
    });
}

void RematchManager::SetupRematch() {
    const std::optional<RuntimeConfig>& config = Config::Instance()->CurrentRuntimeConfig;
    if (config && config->IsLocalGame) {
        // As the lobby does before a match: else the match-over podium stays behind the arena.
        UIManager::Instance()->Switch(GameEnvironment::Default, 0);
        // A session that has already ended sends no word of its end, so the match starts again at once.
        shouldRematch_ = static_cast<bool>(SessionRunner::Default());
        if (!shouldRematch_) RoomManager::Instance()->StartMatch();
    } else {
        RoomManager::Instance()->SetupRematchRoom();
        // Back in the lobby already, no join of it follows to start the rematch.
        if (Realtime().InLobby()) JoinRematchRoom();
    }
}

}  // namespace fizzwick
