#pragma once

#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "multiplayer/lobby/remote_player_slot.h"

namespace fizzwick {

namespace services {
struct RoomPlayer;
}

/// The podiums around the player's own. The lobby seats players and bots on all of them, the party on the first three.
class BotsSlotManager : public SceneSingleton<BotsSlotManager> {
public:
    void Describe(Fields& fields) override;

    void ClearSlots(bool keepLocalPlayers);
    /// Null when nobody with that id stands on one. An empty id finds the first free slot.
    RemotePlayerSlot* FindSlot(std::string_view observedUserID);

    /// This device's further players first, then those of the room who have no podium yet, while there are any.
    void SeatRoomPlayers();
    /// Everybody at that player's device.
    void RemovePlayers(const services::RoomPlayer& player);
    /// False when no podium is free.
    bool SeatBot(int botNumber);

    /// Lines the podiums up for the lobby, with a place for each robot of the coming match, on their backdrop.
    void LineUp();
    /// Back to where they stand in the main menu.
    void Disperse();

    std::vector<RemotePlayerSlot> RemotePlayerSlots;

private:
    void OnCreate() override;

    Ref<Node> friendSlotContainer_;
    Ref<Node> menuStage_;
    Ref<Node> lobbyStage_;
    /// Where each podium stands in the lobby, and what shows while it is empty.
    std::vector<Ref<Node>> lobbyPlaces_;
    /// Takes over when the front row is not enough.
    Ref<Node> wideView_;
    Ref<WorldText> ownName_;
    std::vector<Vec3> menuPositions_;
};

}  // namespace fizzwick
