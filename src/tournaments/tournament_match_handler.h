#pragma once

#include "engine/scene.h"
#include "tournaments/kit/service.h"

namespace fizzwick {

/// What the hub needs of the game to get a match played.
class TournamentMatchCallbackHandler : public Component, public services::ITournamentMatchCallbackHandler {};

/// Keeps the client in the room of the joined match's current game, and starts the session there. It sits in the hub's
/// container, so all of that stops while a game is played.
class TournamentMatchHandler : public TournamentMatchCallbackHandler {
public:
    void OnJoinTournamentMatch(TournamentPtr tournament, TournamentMatchPtr match,
                               services::ITournamentMatchController& controller) override;
    bool IsConnectedToGameServerNetwork() override;
    bool IsUserConnectedToMatch(int64_t userId) override;
    bool IsUserReadyForMatch(int64_t userId) override;
    bool IsGameSessionInProgress() override { return sessionStarted_; }
    void StartGameSession(const std::vector<TournamentMatch::User>& checkedInUsers) override;
    void OnLeaveTournamentMatch() override;

private:
    void OnEnable() override;
    std::string RoomName() const;
    bool IsInMatchRoom() const;
    Routine JoinRoomRoutine();
    Routine EnterRoom();
    Routine CreateSession();
    void StartMatchSession();
    Routine StartGameFromSnapshotCor();

    TournamentPtr tournament_;
    TournamentMatchPtr tournamentMatch_;
    services::ITournamentMatchController* tournamentMatchController_ = nullptr;
    bool sessionStarted_ = false;
    bool creatingSession_ = false;
    bool connectingToRoom_ = false;
};

}  // namespace fizzwick
