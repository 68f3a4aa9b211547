#pragma once

// How a tournament's hub and the game talk to each other. The hub's five reports come from the client's Service, never
// from inside a call that the game makes.

#include "base/lifetime.h"
#include "services/tournaments/tournament.h"

namespace fizzwick::services {

enum class TournamentHubStatus {
    RegistrationClosed,
    RegistrationOpening,
    RegistrationOpened,
    RegistrationClosing,
    WaitingForTournamentStart,
    Starting,
    /// Under way, and the user has no match at the moment.
    Started,
    ResolvingPartiallyFilledMatch,
    ClosingOverdueMatch,
    MatchInProgress,
    KickedOutByAdmin,
    /// The user has a match, and is yet to check in with SetUserReady.
    WaitingForUserReadyConfirmation,
    WaitingForNextPhase,
    WaitingForTournamentToFinish,
    Finishing,
    Finished,
};

enum class TournamentHubMatchStatus {
    NotInitialized,
    ConnectingToGameServerNetwork,
    ConnectingToMatch,
    ConnectedWaitingForTeamatesToCheckIn,
    ConnectedWaitingForMatchToFill,
    ConnectedWaitingForStart,
    ConnectedStartingMatch,
    ConnectedMatchInProgress,
    ConnectedMatchFinished,
    PartyNotReadyInTime,
};

/// Something of the game's that the hub calls for as long as it lives. Made from a pointer to any Owner.
template <class Interface>
class Watched {
public:
    Watched() = default;

    template <Watchable T>
    Watched(T* object) : object_(object), watch_(object->Watch()) {}

    explicit operator bool() const { return watch_.Alive(); }
    Interface* operator->() const { return object_; }

private:
    Interface* object_ = nullptr;
    LifeWatch watch_;
};

/// Through which the match handler tells the hub that the room has changed.
class ITournamentMatchController {
public:
    virtual void ReportJoinedUser(int64_t userId) = 0;
    virtual void ReportDisconnectedUser(int64_t userId) = 0;
    virtual void ReportStatusChange() = 0;

protected:
    ~ITournamentMatchController() = default;
};

/// Brings a match's users into one room, and starts their game.
class ITournamentMatchCallbackHandler {
public:
    virtual void OnJoinTournamentMatch(TournamentPtr tournament, TournamentMatchPtr match,
                                       ITournamentMatchController& controller) = 0;
    virtual bool IsConnectedToGameServerNetwork() = 0;
    virtual bool IsUserConnectedToMatch(int64_t userId) = 0;
    virtual bool IsUserReadyForMatch(int64_t userId) = 0;
    virtual bool IsGameSessionInProgress() = 0;

    /// Repeated every second until the session is in progress.
    virtual void StartGameSession(const std::vector<TournamentMatch::User>& checkedInUsers) = 0;
    virtual void OnLeaveTournamentMatch() = 0;

protected:
    ~ITournamentMatchCallbackHandler() = default;
};

/// It lives as long as the client. While no hub is connected it has no tournament, and does nothing.
class ITournamentHubController {
public:
    virtual TournamentPtr Tournament() const = 0;
    virtual TournamentHubStatus Status() const = 0;
    virtual std::vector<PartyInvitePtr> PartyInvites() const = 0;

    /// Calls the handler's OnJoinTournamentMatch at once.
    virtual void JoinTournamentMatch(TournamentMatchPtr match, Watched<ITournamentMatchCallbackHandler> handler) = 0;
    virtual bool IsMatchHandlerInitialized() const = 0;
    virtual void LeaveTournamentMatch() = 0;

    /// Checks the user in for the next game of its active match.
    virtual void SetUserReady() = 0;
    virtual bool IsUserConnectedToMatch(int64_t userId) const = 0;
    virtual bool IsUserReadyForMatch(int64_t userId) const = 0;

protected:
    ~ITournamentHubController() = default;
};

class ITournamentHubCallbackHandler {
public:
    /// First, once the tournament has been loaded.
    virtual void OnInitialized(ITournamentHubController& controller) = 0;
    virtual void OnHubStatusChanged(TournamentHubStatus status) = 0;
    virtual void OnHubMatchStatusChanged(TournamentHubMatchStatus status) = 0;
    virtual void OnHubMatchUpdate() = 0;
    virtual void OnTournamentUpdate() = 0;

protected:
    ~ITournamentHubCallbackHandler() = default;
};

}  // namespace fizzwick::services
