/*
 * Keeps one slot for each child of the container node, seats room players and bots on them, and
 * slides them between their menu and lobby positions. OnCreate fills RemotePlayerSlots and
 * menuPositions_ in the same order, and LineUp pairs them with lobbyPlaces_ by index, so one index
 * means the same podium in all three. Seating looks for a free podium by searching for an empty
 * user id through FindSlot.
 */
#include "multiplayer/lobby/bots_slot_manager.h"

#include "backend/records/character.h"
#include "engine/animation.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "framework/config/config.h"
#include "framework/layers/ui_manager.h"
#include "multiplayer/rooms/room_manager.h"
#include "progression/robot/character_creator.h"

namespace fizzwick {
namespace {

constexpr int kFrontRowSlots = 3;
constexpr float kMoveSeconds = 0.45f;

void Seat(RemotePlayerSlot& slot, const PlayerProperty& player) {
    slot.Init(player.PlayfabId, CharacterDataManager::LoadCharacter(player.CharacterConfig), player.PlayerName,
              player.LocalPlayer);
}

}  // namespace

void BotsSlotManager::Describe(Fields& fields) {
    fields.Required("friendSlotContainer", friendSlotContainer_);
    fields.Required("menuStage", menuStage_);
    fields.Required("lobbyStage", lobbyStage_);
    fields.Required("lobbyPlaces", lobbyPlaces_);
    fields.Required("wideView", wideView_);
    fields.Required("ownName", ownName_);
}

void BotsSlotManager::OnCreate() {
    SceneSingleton::OnCreate();
    for (const Ref<Node>& child : friendSlotContainer_->Children()) {
        RemotePlayerSlots.emplace_back(*child, *this);
        RemotePlayerSlots.back().Clear(false);
        // Read here, before LineUp moves any podium, because Disperse needs the original positions
        // to go back to.
        menuPositions_.push_back(child->LocalPosition());
    }
}

void BotsSlotManager::ClearSlots(bool keepLocalPlayers) {
    for (RemotePlayerSlot& slot : RemotePlayerSlots) slot.Clear(keepLocalPlayers);
}

RemotePlayerSlot* BotsSlotManager::FindSlot(std::string_view observedUserID) {
    // The result points into RemotePlayerSlots, so it holds only until that vector grows or is
    // rebuilt.
    const auto found = std::ranges::find(RemotePlayerSlots, observedUserID, &RemotePlayerSlot::ObservedUserID);
    return found == RemotePlayerSlots.end() ? nullptr : &*found;
}

void BotsSlotManager::SeatRoomPlayers() {
    const std::vector<PlayerProperty> own = RoomManager::GetPlayerProperties(Realtime().LocalPlayer());
    if (own.empty()) LogWarning("[LobbyView] Couldn't get custom properties for local player");
    // Entry 0 is skipped, and entry i takes slot i - 1 whoever stood there: entries 1 and 2 land
    // on slots 0 and 1.
    for (size_t i = 1; i < own.size() && i <= RemotePlayerSlots.size(); ++i) Seat(RemotePlayerSlots[i - 1], own[i]);

    for (const services::RoomPlayer& player : RoomManager::Instance()->GetAllPhotonPlayers()) {
        if (player.isLocal) continue;
        const std::vector<PlayerProperty> entries = RoomManager::GetPlayerProperties(player);
        if (entries.empty()) LogWarning("[LobbyView] Couldn't get custom properties for player: {}", player.nickname);
        for (const PlayerProperty& entry : entries) {
            // Looked up again for each entry, as the one before may have taken the last free slot.
            // Skipping ids that already stand on a podium lets this run after every arrival.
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
    // One number picks both the character and the name. All bots share the id "bot", so FindSlot
    // cannot tell them apart.
    slot->Init("bot", CharacterCreator::Instance()->GetRandomBotCharacterWithSeed(botNumber),
               Config::Instance()->GetRandomBotNameById(botNumber), false);
    return true;
}

void BotsSlotManager::LineUp() {
    UIManager& ui = *UIManager::Instance();
    if (ui.ActiveEnvironment != GameEnvironment::PlayerMenu) ui.Switch(GameEnvironment::PlayerMenu, 0);
    // The player's own robot needs no place here. With a player count of 4, places 0 to 2 show and
    // the wide view stays off; with 5 it comes on.
    const int others = Config::Instance()->CurrentPlayerCount - 1;
    wideView_->SetActive(others > kFrontRowSlots);
    for (int i = 0; i < std::ssize(lobbyPlaces_); ++i) lobbyPlaces_[i]->SetActive(i < others);
    // Repeated calls refresh the places and the view above, but must not start the movement again.
    if (lobbyStage_->ActiveSelf()) return;

    ownName_->text = Realtime().LocalPlayer().nickname;
    lobbyStage_->SetActive(true);
    menuStage_->SetActive(false);
    for (size_t i = 0; i < RemotePlayerSlots.size(); ++i) {
        // There must be a lobby place for every slot, since at() throws when the index is out of
        // range.
        TweenLocalPosition(*RemotePlayerSlots[i].slot, lobbyPlaces_.at(i)->LocalPosition(), kMoveSeconds);
    }
}

void BotsSlotManager::Disperse() {
    lobbyStage_->SetActive(false);
    menuStage_->SetActive(true);
    for (size_t i = 0; i < RemotePlayerSlots.size(); ++i) {
        TweenLocalPosition(*RemotePlayerSlots[i].slot, menuPositions_[i], kMoveSeconds);
    }
}

}  // namespace fizzwick
