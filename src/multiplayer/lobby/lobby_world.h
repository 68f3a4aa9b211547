/*
 * Declares the bridge that lets the flow run against the real game while knowing only the
 * LobbyWorld interface. The view creates it, passes it to the flow and owns it, and it holds a
 * reference back to the view. Being nested in LobbyView, it can use the view's private widgets and
 * its Draw. Questions are const and orders are not, and several orders return a bool that tells
 * the flow whether they took effect.
 */
#pragma once

#include "multiplayer/lobby/lobby_flow.h"
#include "multiplayer/lobby/lobby_view.h"

namespace fizzwick {

/// The lobby flow's world in the game: the realtime client, the room manager, the settings, the podiums and the
/// lobby's own screen.
class LobbyView::InGame final : public LobbyWorld {
public:
    // Runs while the view is still being constructed, so it may only store the reference and must
    // not use the view yet.
    explicit InGame(LobbyView& view) : view_(view) {}

    double Now() const override;
    GameplayStatus Status() const override;

    bool InLobby() const override;
    bool InRoom() const override;
    bool IsMaster() const override;
    bool IsRoomFull() const override;
    bool IsInRoom(const std::string& userId) const override;
    // Needs a current room, whereas IsInRoom may be asked at any time.
    bool IsLocalUser(const std::string& userId) const override;
    std::string LocalUserId() const override;
    std::optional<std::string> RoomText(const char* key) const override;
    bool RoomHas(const char* key) const override;
    int RoomTimer() const override;
    std::vector<std::string> RoomUserIdsMasterFirst() const override;
    bool InMatchSession() const override;

    bool IsBeginner() const override;
    void JoinRoom(const std::string& name) override;
    void CreateBeginnerMatch(const std::vector<std::string>& expectedUsers) override;
    void ConnectToOnlineMatch(const std::vector<std::string>& expectedUsers) override;
    void CreateCustomOnlineMatch(const std::string& name, const std::vector<std::string>& expectedUsers) override;
    bool JoinCustomOnlineMatch(const std::string& tag) override;
    ListedRoom FindListedRoom(const std::string& name) const override;
    void LeaveRoom() override;
    void CancelJoining() override;
    void SetMaster(const std::string& userId) override;
    void PublishRoomTimer(int seconds) override;
    void SetAllPlayersArrived(bool arrived) override;
    void SetStartGameProperty() override;
    void CloseRoomForMatch() override;
    void SendKickToOthers() override;

    // False means that the current status is not one of the online ones and that nothing was
    // prepared.
    bool PrepareOnlineMatch() override;
    bool SetUpTutorial() override;
    void UpdateSeed() override;
    void PickQuickplayMode() override;
    // Can be called repeatedly: it does nothing on the master or until the room's setup can be
    // adopted.
    void FollowRoomSetup() override;
    bool IsLocalGame() const override;
    void SetDefaultGameMode() override;
    int LobbyTime() const override;
    float CustomRematchRoomTimeout() const override;
    std::vector<int32_t> BotNumbers() const override;
    int RoomPlayerPropertyCount() const override;
    int SlotsLeft() const override;
    bool StartMatch() override;

    void ClearSlots() override;
    void SeatRoomPlayers() override;
    void RemovePlayers(const services::RoomPlayer& player) override;
    bool SeatBot(int32_t number) override;
    void LineUpPodiums() override;

    std::string GameStartsInText() const override;
    void Focus(LobbyButton button) override;
    bool IsCovered() const override;
    void ShowCustomLobby() override;
    void UpdateCustomPlayers() override;
    void UpdateMatchOptions() override;
    void SetLobbyButtonStates(bool owner) override;
    // Takes in the literal sense: the ids are removed from the custom lobby's list as they are
    // returned, so the caller must deal with all of them.
    std::vector<std::string> TakeDisconnectedPlayers() override;
    void EnterMatch(bool atOnce) override;
    void ShowMainMenu() override;
    void ReturnToParty() override;
    void ShowJoinFailed() override;
    void HideCustomCreate() override;
    void ShowRemoved() override;

private:
    // Not owned. The view holds this object through world_, so the reference stays valid for as
    // long as the object exists.
    LobbyView& view_;
};

}  // namespace fizzwick
