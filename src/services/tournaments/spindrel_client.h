#pragma once

#include "base/clock.h"
#include "services/tournaments/hub_controller.h"
#include "services/tournaments/operation.h"

namespace fizzwick::services {

class BackendClient;

/// How a user proves who it is: by its backend account.
struct LoginProvider {
    enum class Platform { Playfab = 12 };

    static LoginProvider Playfab(bool createNewUser, std::string nickName, std::string userSessionTicket,
                                 std::string userPlayfabId) {
        return {{createNewUser, std::move(nickName), std::move(userSessionTicket), std::move(userPlayfabId)}};
    }

    LoginToTournaments request;
};

/// Its UserId is 0 while nobody is logged in.
struct UserData : TournamentUser {
    const std::string& GetLoginId(LoginProvider::Platform) const { return BackendId; }
};

struct SeasonData {
    int Season = 0;
    std::optional<services::UserSeasonProfile> UserSeasonProfile;
};

struct MatchesPaginatedResult {
    int TotalResultCount = 0;
    int MaxResultsPerPage = 0;
    std::vector<TournamentMatchPtr> Matches;
};

/// The game's end of the tournament service. See docs/tournaments.md.
class SpindrelClient : public Owner {
public:
    /// Both must outlive it.
    SpindrelClient(BackendClient& backend, const Clock& clock) : backend_(backend), clock_(clock) {}

    /// Once a frame, after the backend's.
    void Service() { hub_.Service(); }

    /// Learns the server's time and the season.
    Operation<> Initialize();
    bool IsInitialized() const { return clockOffset_.has_value(); }
    UtcTime ServerTime() const { return clock_.Now() + clockOffset_.value_or(Duration(0)); }

    Operation<> Login(const LoginProvider& provider);
    Operation<> ChangeNickname(std::string nickName);

    /// Forgets the user and all that was loaded for it. It is done at once.
    Operation<> Logout();

    Operation<> LoadTournamentList();

    /// With the user's own matches, and one more if an id is given.
    Operation<> LoadTournament(const TournamentPtr& tournament, int64_t watchedMatchId = 0);
    Operation<MatchesPaginatedResult> LoadTournamentMatches(int64_t tournamentId, std::vector<int64_t> matchIds);
    Operation<MatchesPaginatedResult> LoadTournamentMatches(int64_t tournamentId, int phaseId, int fromRoundId,
                                                            int toRoundId, int maxResults, int page,
                                                            bool onlyInProgress, int groupId);
    Operation<> LoadTournamentMatchesAll(int64_t tournamentId, int phaseId, int groupId);
    Operation<> LoadTournamentMatchGameSessions(const TournamentMatchPtr& match);

    /// Into the session's `Replay.UserSubmissions`.
    Operation<> DownloadGameSessionReplay(const GameSessionPtr& session);
    Operation<std::vector<TournamentScore>> LoadTournamentScoresAll(int64_t tournamentId, int phaseId, int groupId);
    Operation<> LoadUserSeasonProfile(int64_t userId, int season);
    Operation<> LoadNotifications();

    Operation<> SignupForTournament(int64_t tournamentId);
    Operation<TournamentCreatePartyInviteStatus> CreatePartyInviteForTournament(int64_t tournamentId, std::string nick,
                                                                                int hash);
    Operation<> AcceptPartyInvite(int64_t /*tournamentId*/, int64_t partyInviteId) {
        return Answer(partyInviteId, true);
    }
    Operation<> DeclinePartyInvite(int64_t partyInviteId) { return Answer(partyInviteId, false); }
    Operation<TournamentRemoveUserStatus> RemovePartyUser(int64_t tournamentId, int64_t userId);

    /// The service knows who has checked in, and has one type of session.
    Operation<GameSessionPtr> CreateGameSession(int64_t matchId);

    /// A replay too large for the service is left out, so that the result still counts.
    Operation<> SubmitGameSession(GameSession session, ByteView replay);

    void ConnectTournamentHub(Watched<ITournamentHubCallbackHandler> handler, TournamentPtr tournament) {
        hub_.Connect(std::move(handler), std::move(tournament));
    }

    void DisconnectTournamentHub() { hub_.Disconnect(); }

    UserData User;
    TournamentsData Tournaments;
    NotificationsData Notifications;
    SeasonData Season;

private:
    friend class HubController;

    template <class T = std::monostate, class Request, class Use>
    Operation<T> Send(const Request& request, Use use);

    Operation<> CheckIn(int64_t tournamentId);
    Operation<> Answer(int64_t partyInviteId, bool accept);
    Operation<MatchesPaginatedResult> LoadMatches(const GetTournamentMatches& request);
    void LoadPagesFrom(GetTournamentMatches request, const Operation<>& whole);
    void Keep(const TournamentSnapshot& snapshot);

    BackendClient& backend_;
    const Clock& clock_;
    std::optional<Duration> clockOffset_;
    Lifetime login_;
    HubController hub_{*this};
};

/// The App's one connection to the tournament service: `AppState<services::SpindrelManager>()`.
struct SpindrelManager {
    SpindrelManager(BackendClient& backend, const Clock& clock) : Client(backend, clock) {}

    Operation<> Initialize() { return Client.Initialize(); }
    bool IsInitialized() const { return Client.IsInitialized(); }
    bool IsUserLoggedIn() const { return Client.User.UserId != 0; }

    SpindrelClient Client;
};

}  // namespace fizzwick::services
