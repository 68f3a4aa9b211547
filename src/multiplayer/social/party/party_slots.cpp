// Who stands on FriendInviteView's podiums.

#include "backend/play_fab_manager.h"
#include "framework/framework.h"
#include "framework/util/json_helper.h"
#include "framework/util/text_helpers.h"
#include "match/input/local_multiplayer/local_player_components.h"
#include "match/session/local_runtime_player_manager.h"
#include "multiplayer/lobby/remote_player_slot.h"
#include "multiplayer/rooms/room_manager.h"
#include "multiplayer/social/chat/photon_chat_manager.h"
#include "multiplayer/social/party/friend_invite_view.h"
#include "progression/robot/character_component.h"
#include "progression/robot/character_creator.h"

namespace fizzwick {
namespace {

// GenerateBotAtSlot draws an id of this length for a player at this device. Peers recognise the
// player by it in later updates.
constexpr int kLocalPlayerIdLength = 16;

/// Null unless a player at this device has that slot.
RuntimePlayer* OwnPlayerAt(int slotIndex) {
    // Slots count from 0 and players from 1, so slot 0 belongs to player 1.
    return LocalRuntimePlayerManager::Instance()->GetPlayer(slotIndex + 1);
}

/// Offline the player owns nothing to draw from, and everybody would look alike.
Character RandomLook(Node& rig) {
    // Only the online branch uses the rig. Offline the look comes from a random seed alone.
    CharacterCreator& creator = *CharacterCreator::Instance();
    if (!PlayFabManager::Instance()->IsOfflineMode) return creator.SpawnRandomBot(rig);
    return creator.GetRandomBotCharacterWithSeed(Random::Shared().Range(0, std::numeric_limits<int>::max()));
}

}  // namespace

InviteSlot* FriendInviteView::FindSlotByPlayerId(const std::string& id) {
    const auto found = std::ranges::find(inviteSlots, id, &InviteSlot::playerPlayfabId);
    // An empty id finds nobody, although it may equal that of a slot without an online player.
    // Callers rely on null for "has no podium".
    return id.empty() || found == inviteSlots.end() ? nullptr : &*found;
}

InviteSlot* FriendInviteView::FindFreeSlot() {
    const auto found = std::ranges::find_if(inviteSlots, &InviteSlot::IsFree);
    // The first free slot in podium order, or null when all are taken.
    return found == inviteSlots.end() ? nullptr : &*found;
}

InviteSlot* FriendInviteView::GetBotFromSlot(int controllerPlayerIndex) {
    // Takes a player's number, which counts from 1: player 1 gets slot 0, while 0 becomes -1 and
    // yields null, as does a number past the last slot.
    const int index = controllerPlayerIndex - 1;
    return index >= 0 && index < std::ssize(inviteSlots) ? &inviteSlots[index] : nullptr;
}

void FriendInviteView::ResetInviteSlots() {
    for (int i = 0; i < std::ssize(inviteSlots); ++i) {
        // A podium survives only if it holds a local player and this device has a player of that
        // number. Members, invited friends and the local players of other devices all go.
        if (!inviteSlots[i].IsLocalPlayerAndSet() || !OwnPlayerAt(i)) inviteSlots[i].Reset();
    }
    SetPlayerVisibilities();
}

void FriendInviteView::UpdateRemotePlayerSlot(const services::RoomPlayer& player, bool initIfNotSet) {
    InviteSlot* slot = FindSlotByPlayerId(player.userId);
    // With `initIfNotSet` a newcomer gets the first free podium. Without it, only somebody who
    // already stands on one is updated.
    if (!slot && initIfNotSet) slot = FindFreeSlot();
    const std::optional<PlayerProperty> entry = RoomManager::Instance()->GetPlayerProperty(player.userId);
    // Without a podium or an entry in the room's properties there is nothing to draw, and the slot
    // stays as it was.
    if (!slot || !entry) return;

    // Both ids are set together. Later updates find the slot by `playerPlayfabId`, so a newcomer's
    // next change lands on the same podium.
    slot->RemotePlayerSlot->ObservedUserID = slot->playerPlayfabId = player.userId;
    slot->RemotePlayerSlot->SetUserName(player.nickname);
    // The look from the room's properties is there at once, and stands until the account's answer
    // below replaces it.
    slot->ShowRobot(CharacterDataManager::LoadCharacter(entry->CharacterConfig));
    slot->SetCheckmarkState(entry->Ready);
    // A mere change of properties, such as Ready, stops here and doesn't ask the backend again.
    if (!initIfNotSet) return;
    // The account's own word on its robot. By then the slot may be somebody else's.
    PlayFabManager::Instance()->GetPlayerData(player.userId, {this, [this, id = player.userId](const Character& look) {
                                                                  if (const InviteSlot* shown = FindSlotByPlayerId(id);
                                                                      shown && !IsShown(Layer::Lobby))
                                                                      shown->ShowRobot(look);
                                                              }});
}

void FriendInviteView::OnCancelSlotButtonClicked(int slotIndex) {
    // A player at this device is not removed here. The listeners get the player's number, which is
    // the slot's index plus one.
    if (OwnPlayerAt(slotIndex)) return OnLocalPlayerCancelled.Raise(slotIndex + 1);
    // A copy, because SendAway takes a reference and resets the very slot that holds this id.
    SendAway(std::string(inviteSlots[slotIndex].playerPlayfabId));
}

void FriendInviteView::SetPlayerVisibilities() {
    // There the podiums are the lobby's.
    if (IsShown(Layer::Lobby)) return;
    // Once all are ready, the host can neither invite nor remove anybody, so the party that counts
    // down stays as it is.
    const bool hosts = IsHost() && !flow_.AllReady();
    for (int i = 0; i < std::ssize(inviteSlots); ++i) {
        const InviteSlot& slot = inviteSlots[i];
        slot.RemotePlayerSlot->slot->SetActive(!slot.IsFree());
        slot.SetButtonState(slot.IsFree() && hosts && !PlayFabManager::Instance()->IsOfflineMode);
        // An online player can be removed by the host alone, a local one only on the device it
        // plays at. Another device's local player has no own player behind the slot, and so gets
        // no cancel button.
        slot.EnableCancelButton(slot.IsOnlinePlayerAndSet() ? hosts : !slot.IsFree() && OwnPlayerAt(i));
    }
    // The surroundings appear with the first podium taken, the full stage only when none is free.
    // With some taken and some free, just the former shows.
    environment->SetActive(!std::ranges::all_of(inviteSlots, &InviteSlot::IsFree));
    fullStageView->SetActive(std::ranges::none_of(inviteSlots, &InviteSlot::IsFree));
}

void FriendInviteView::SetEnvironmentVisibilities() {
    SetPlayerVisibilities();
    RefreshUI();
    PlayFabManager& backend = *PlayFabManager::Instance();
    if (backend.PlayerInitialized())
        backend.GetNumberLootBoxesInInventory({this, &FriendInviteView::SetLootBoxVisibilities});
}

void FriendInviteView::SetLootBoxVisibilities(int count) {
    // The count arrives later, so the layer is asked again here: if it was closed meanwhile, the
    // boxes stay hidden even with a count above 0.
    lootBoxButton_->SetActive(count > 0 && layerActive_);
    lootBoxEnvironment_->SetActive(count > 0 && layerActive_);
}

// The lobby closes the gaps between this device's players, and empties their podiums before a match.
void FriendInviteView::RebuildInviteSlotBots() {
    LocalRuntimePlayerManager& players = *LocalRuntimePlayerManager::Instance();
    for (int i = 0; i < std::ssize(inviteSlots); ++i) {
        InviteSlot& slot = inviteSlots[i];
        // Podiums of local players are emptied first and those with a player are filled again
        // below, so one whose player has moved or gone stays empty.
        if (slot.RemotePlayerSlot->IsLocalPlayer) slot.RemotePlayerSlot->Clear(false);
        RuntimePlayer* player = OwnPlayerAt(i);
        if (!player) continue;
        // Slot 1 of an account called Ann gives "Ann (2)".
        player->BotName = fmt::format("{} ({})", PlayFabManager::Instance()->Profile.DisplayName(), i + 1);
        slot.ShowRobot(CharacterDataManager::LoadCharacter(player->CharacterConfig));
    }
    if (players.Players.size() > 1) players.UpdatePhotonPlayerCustomProperties();
}

void FriendInviteView::GenerateBotAtSlot(int slotIndex) {
    LogInfo("Generate Bot");
    if (!OwnPlayerAt(slotIndex)) return;
    InviteSlot& slot = inviteSlots.at(slotIndex);
    slot.localPlayerId = StringGenerator::RandomString(kLocalPlayerIdLength);
    // Gives the player its CharacterConfig, which RebuildInviteSlotBots loads below. In the other
    // order the podium would show the earlier look.
    ReGenerateBotAtSlot(slotIndex, slotIndex + 1);
    LogInfo("C to string:{}", OwnPlayerAt(slotIndex)->CharacterConfig);
    slot.AbilityLayer->SetActive(true);
    slot.ReadyLayer->SetActive(true);
    slot.AbilityLayer->Get<LocalPlayerAbilityComponent>()->DisplayCurrentAbilities(slotIndex + 1);
    RebuildInviteSlotBots();
    SetPlayerVisibilities();
}

void FriendInviteView::ReGenerateBotAtSlot(int slotIndex, int localPlayerIndex) {
    RuntimePlayer* player = LocalRuntimePlayerManager::Instance()->GetPlayer(localPlayerIndex);
    if (!player) return;
    const InviteSlot& slot = inviteSlots.at(slotIndex);
    const Character look = RandomLook(slot.RemotePlayerSlot->character->GetNode());
    // Kept as text with the player, because the podiums are rebuilt from it and the other members
    // are sent it. The look drawn now and the one they receive are thus the same.
    player->CharacterConfig = look.ToString();
    slot.ShowRobot(look);
}

void FriendInviteView::RemoveBotFromSlot(int slotIndex) {
    InviteSlot& slot = inviteSlots.at(slotIndex);
    // Spares an online player who holds the slot by now.
    if (!slot.IsOnlinePlayerAndSet()) slot.Reset();
}

void FriendInviteView::SendLocalPlayerUpdateToOtherPlayers() const {
    std::vector<LocalPlayer> players;
    for (int i = 0; i < std::ssize(inviteSlots); ++i) {
        const RuntimePlayer* own = OwnPlayerAt(i);
        // Only this device's own players are sent. Those that came from another device have a
        // local id as well, but no own player behind the slot.
        if (!own || !inviteSlots[i].IsLocalPlayerAndSet()) continue;
        players.push_back({inviteSlots[i].localPlayerId, Json::Parse(own->CharacterConfig)});
    }
    // The whole list goes out each time, even when empty, since a receiver takes a player's
    // absence from it as the word to free the podium.
    for (const InviteSlot& slot : inviteSlots) {
        if (!slot.IsOnlinePlayerAndSet()) continue;
        PhotonChatManager::Instance()->SendPrivateMessage(slot.playerPlayfabId, MessageType::LocalPlayerUpdate,
                                                          JsonHelper::ToJson(players, true));
    }
}

void FriendInviteView::GenerateRemoteLocalPlayers(const std::vector<LocalPlayer>& localPlayers) {
    // Dropping comes before placing, so that a freed podium can be used at once: with all taken, a
    // list that has b in place of c frees c's podium and puts b there.
    for (int i = 0; i < std::ssize(inviteSlots); ++i) {
        InviteSlot& slot = inviteSlots[i];
        const bool listed = std::ranges::count(localPlayers, slot.localPlayerId, &LocalPlayer::id) > 0;
        if (slot.IsLocalPlayerAndSet() && !OwnPlayerAt(i) && !listed) slot.Reset();
    }
    for (const LocalPlayer& player : localPlayers) {
        // A player already shown keeps the podium and only gets the new look; a new one takes the
        // first free.
        const auto known = std::ranges::find(inviteSlots, player.id, &InviteSlot::localPlayerId);
        InviteSlot* slot = known == inviteSlots.end() ? FindFreeSlot() : &*known;
        // An empty id would match any slot without a local player. A player is also passed over
        // when no podium is free, or when the one found belongs to a player at this device.
        if (player.id.empty() || !slot || OwnPlayerAt(static_cast<int>(slot - inviteSlots.data()))) continue;
        slot->localPlayerId = player.id;
        slot->ShowRobot(CharacterDataManager::LoadCharacter(player.character.Dump()));
    }
    SetPlayerVisibilities();
}

}  // namespace fizzwick
