#include "multiplayer/lobby/bots_slot_manager.h"

#include "engine/scene/scene.h"
#include "framework/config/config.h"
#include "framework/layers/ui_manager.h"
#include "multiplayer/rooms/room_manager.h"
#include "progression/robot/character.h"
#include "progression/robot/character_creator.h"

namespace fizzwick {
namespace {

void Seat(RemotePlayerSlot& slot, const PlayerProperty& player) {
    slot.Init(player.PlayfabId, CharacterDataManager::LoadCharacter(player.CharacterConfig), player.PlayerName,
              player.LocalPlayer);
}

}  // namespace

void BotsSlotManager::Describe(Fields& fields) {
    fields.Required("friendSlotContainer", friendSlotContainer_);
    fields.Required("lobbyStage", lobbyStage_);
}

void BotsSlotManager::OnCreate() {
    SceneSingleton::OnCreate();
    for (const Ref<Node>& child : friendSlotContainer_->Children()) {
        RemotePlayerSlots.emplace_back(*child, *this);
        RemotePlayerSlots.back().Clear(false);
    }
}

void BotsSlotManager::ClearSlots(bool keepLocalPlayers) {
    for (RemotePlayerSlot& slot : RemotePlayerSlots) slot.Clear(keepLocalPlayers);
}

RemotePlayerSlot* BotsSlotManager::FindSlot(std::string_view observedUserID) {
    const auto found = std::ranges::find(RemotePlayerSlots, observedUserID, &RemotePlayerSlot::ObservedUserID);
    return found == RemotePlayerSlots.end() ? nullptr : &*found;
}

void BotsSlotManager::SeatRoomPlayers() {
    const std::vector<PlayerProperty> own = RoomManager::GetPlayerProperties(Realtime().LocalPlayer());
    if (own.empty()) LogWarning("[LobbyView] Couldn't get custom properties for local player");
    for (size_t i = 1; i < own.size() && i <= RemotePlayerSlots.size(); ++i) Seat(RemotePlayerSlots[i - 1], own[i]);

    for (const services::RoomPlayer& player : RoomManager::Instance()->GetAllPhotonPlayers()) {
        if (player.isLocal) continue;
        const std::vector<PlayerProperty> entries = RoomManager::GetPlayerProperties(player);
        if (entries.empty()) LogWarning("[LobbyView] Couldn't get custom properties for player: {}", player.nickname);
        for (const PlayerProperty& entry : entries) {
            RemotePlayerSlot* free = FindSlot({});
            if (free && !FindSlot(entry.PlayfabId)) Seat(*free, entry);
        }
    }
}

void BotsSlotManager::RemovePlayers(const services::RoomPlayer& player) {
    const std::vector<PlayerProperty> entries = RoomManager::GetPlayerProperties(player);
    if (entries.empty()) {
        LogWarning("[LobbyView] Couldn't get custom properties for disconnected player: {}", player.nickname);
    }
    for (const PlayerProperty& entry : entries) {
        if (RemotePlayerSlot* slot = FindSlot(entry.PlayfabId)) slot->Clear(true);
    }
}

bool BotsSlotManager::SeatBot(int botNumber) {
    RemotePlayerSlot* slot = FindSlot({});
    if (!slot) return false;
    slot->Init("bot", CharacterCreator::Instance()->GetRandomBotCharacterWithSeed(botNumber),
               Config::Instance()->GetRandomBotNameById(botNumber), false);
    return true;
}

void BotsSlotManager::ShowAllPodiums(bool shown) {
    lobbyStage_->SetActive(shown);
    UIManager& ui = *UIManager::Instance();
    if (shown && ui.ActiveEnvironment != GameEnvironment::PlayerMenu) ui.Switch(GameEnvironment::PlayerMenu, 0);
}

}  // namespace fizzwick
