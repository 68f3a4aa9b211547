/*
 * Turns calls on the client into requests to the tournament service, and its answers into the
 * shared records `User`, `Tournaments`, `Notifications` and `Season`. Requests made here go
 * through Send, which updates the records before it finishes the operation, so whoever waits on
 * the operation reads the new state. Answers that carry a whole tournament share one path, Keep,
 * whether they come from a load, a sign-up, a check-in or a party invite. Logging out cuts off the
 * answers still on their way. Operations with several steps hand out one operation and end it
 * after their last request.
 */
#include "services/tournaments/spindrel_client.h"

#include "base/log.h"
#include "services/backend/backend_client.h"

namespace fizzwick::services {

/// `use` takes the answer into the records, and returns the operation's result if it has one.
template <class T, class Request, class Use>
Operation<T> SpindrelClient::Send(const Request& request, Use use) {
    using Answer = typename Request::Result;
    const Operation<T> operation;
    // The watch is taken when the request is sent. An answer that arrives after Logout has renewed
    // `login_` therefore fails here, and does not write the former user's data into the emptied
    // records.
    const auto onAnswer = [operation, use = std::move(use), login = login_.Watch()](const Answer& answer) {
        if (!login.Alive()) return operation.Fail("The user has logged out.");
        if constexpr (std::is_void_v<decltype(use(answer))>) {
            // Before Finish, because Finish runs the waiting callbacks at once and they may read
            // the records.
            use(answer);
            operation.Finish();
        } else {
            operation.Finish(use(answer));
        }
    };
    // The error path has no login check, as it touches no records.
    backend_.Send(request, {this, onAnswer},
                  {this, [operation](const BackendError& error) { operation.Fail(error.message); }});
    return operation;
}

Operation<> SpindrelClient::Initialize() {
    return Send(GetTournamentServiceInfo{}, [this](const TournamentServiceInfo& info) {
        // The clock is cut to whole seconds before the subtraction, so its fraction shows up again
        // in ServerTime. With a clock at 10:00:05.7 and a server time of 10:00:08, the offset is 3
        // s and ServerTime gives 10:00:08.7.
        clockOffset_ = info.ServerTime - std::chrono::floor<std::chrono::seconds>(clock_.Now());
        Season.Season = info.Season;
    });
}

Operation<> SpindrelClient::Login(const LoginProvider& provider) {
    return Send(provider.request, [this](const TournamentUser& user) { User = {user}; });
}

Operation<> SpindrelClient::ChangeNickname(std::string nickName) {
    return Send(ChangeTournamentNickname{std::move(nickName)}, [this](const TournamentUser& user) { User = {user}; });
}

Operation<> SpindrelClient::Logout() {
    // Comes before the records are emptied and ends the watches that Send took. The season number
    // and the clock offset stay, since they do not depend on the user.
    login_.Renew();
    hub_.Disconnect();
    User = {};
    Tournaments = {};
    Notifications = {};
    Season.UserSeasonProfile.reset();
    const Operation<> operation;
    // Already finished when the caller gets it. Check IsDone: a callback given to Then from here
    // on is queued but not run.
    operation.Finish();
    return operation;
}

Operation<> SpindrelClient::LoadTournamentList() {
    return Send(ListTournaments{}, [this](const std::vector<TournamentSummary>& list) {
        Tournaments.TournamentList.clear();
        for (const TournamentSummary& summary : list) Tournaments.TournamentList.push_back(Tournaments.Keep(summary));
    });
}

void SpindrelClient::Keep(const TournamentSnapshot& snapshot) {
    Tournament& tournament = *Tournaments.Keep(snapshot.Summary);
    // Assigns just the details part of the object, so the summary kept on the line above and the
    // lists of matches are left alone.
    static_cast<TournamentDetails&>(tournament) = snapshot.Details;
    tournament.HasAllDataLoaded = true;
    // Built anew from the snapshot, or a second load would list the same matches twice. A watched
    // match that the user does not play in is kept by the tournament but stays out of this list.
    tournament.UserMatches.clear();
    for (const MatchRecord& record : snapshot.Matches) {
        const TournamentMatchPtr match = tournament.Keep(record);
        if (match->GetMatchUserById(User.UserId)) tournament.UserMatches.push_back(match);
    }
    Notifications.Replace(tournament.Id, snapshot.PartyInvites);
}

Operation<> SpindrelClient::LoadTournament(const TournamentPtr& tournament, int64_t watchedMatchId) {
    return Send(GetTournament{tournament->Id, watchedMatchId}, std::bind_front(&SpindrelClient::Keep, this));
}

Operation<MatchesPaginatedResult> SpindrelClient::LoadMatches(const GetTournamentMatches& request) {
    return Send<MatchesPaginatedResult>(request, [this, id = request.TournamentId](const MatchPage& page) {
        MatchesPaginatedResult result{page.TotalResultCount, page.MaxResultsPerPage, {}};
        // Looked up when the answer comes, as the records may have changed since the request. If
        // the tournament is gone, the totals are still returned, with no matches.
        if (const TournamentPtr tournament = Tournaments.GetTournamentById(id)) {
            for (const MatchRecord& record : page.Matches) result.Matches.push_back(tournament->Keep(record));
        }
        return result;
    });
}

Operation<MatchesPaginatedResult> SpindrelClient::LoadTournamentMatches(int64_t tournamentId,
                                                                        std::vector<int64_t> matchIds) {
    return LoadMatches({.TournamentId = tournamentId, .MatchIds = std::move(matchIds)});
}

Operation<MatchesPaginatedResult> SpindrelClient::LoadTournamentMatches(int64_t tournamentId, int phaseId,
                                                                        int fromRoundId, int toRoundId, int maxResults,
                                                                        int page, bool onlyInProgress, int groupId) {
    // The values follow the order of the request's fields, not that of the parameters: the group
    // comes before the filter and the page size. Several are plain ints, so the compiler would not
    // notice a swap.
    return LoadMatches({tournamentId, {}, phaseId, fromRoundId, toRoundId, groupId, onlyInProgress, maxResults, page});
}

Operation<> SpindrelClient::LoadTournamentMatchesAll(int64_t tournamentId, int phaseId, int groupId) {
    const Operation<> whole;
    LoadPagesFrom({.TournamentId = tournamentId, .PhaseId = phaseId, .GroupId = groupId}, whole);
    return whole;
}

// Asks for one page at a time and calls itself until a page comes back less than full. If the
// matches fill exactly two pages, a third request returns an empty one and ends the chain. `whole`
// is passed along, so the caller sees a single operation.
void SpindrelClient::LoadPagesFrom(GetTournamentMatches request, const Operation<>& whole) {
    const auto load = LoadMatches(request);
    // After the request is sent and before the lambda copies it, so that the copy already names
    // the next page.
    ++request.Page;
    load.Then({this, [this, request, whole](const Operation<MatchesPaginatedResult>& page) {
                   // Must be checked first: a failed page has an empty result, which would pass
                   // for the last page. Matches from earlier pages stay in the records.
                   if (page.HasError()) return whole.Fail(page.ErrorMessage());
                   std::ssize(page.Result().Matches) < kMaxMatchesPerPage ? whole.Finish()
                                                                          : LoadPagesFrom(request, whole);
               }});
}

Operation<> SpindrelClient::LoadTournamentMatchGameSessions(const TournamentMatchPtr& match) {
    return Send(GetGameSessions{match->Id}, [match](const std::vector<GameSession>& games) {
        // Sessions are matched by position, and those already held keep their object, along with
        // any replay downloaded into it. With one held and two reported, the first gets a new
        // replay status and the second is created.
        match->GameSessions.resize(games.size());
        for (size_t i = 0; i < games.size(); ++i) {
            GameSessionPtr& held = match->GameSessions[i];
            if (!held) held = std::make_shared<GameSession>(games[i]);
            held->Replay.Status = games[i].Replay.Status;  // A played game changes in nothing else.
        }
    });
}

Operation<> SpindrelClient::DownloadGameSessionReplay(const GameSessionPtr& session) {
    return Send(GetGameSessionReplay{session->Id}, [session](const std::string& base64) {
        try {
            session->Replay.UserSubmissions = {{FromBase64(base64)}};
        } catch (const FormatError& error) {
            // The operation still finishes without an error, and UserSubmissions is left as it
            // was.
            LogWarning("The replay of game {} is damaged: {}", session->Id, error.what());
        }
    });
}

Operation<std::vector<TournamentScore>> SpindrelClient::LoadTournamentScoresAll(int64_t tournamentId, int phaseId,
                                                                                int groupId) {
    // The scores go to the caller alone; no record keeps them.
    return Send<std::vector<TournamentScore>>(GetTournamentScores{tournamentId, phaseId, groupId}, std::identity());
}

Operation<> SpindrelClient::LoadUserSeasonProfile(int64_t userId, int season) {
    // Holds one profile at a time, so loading another user's replaces it.
    return Send(GetTournamentSeasonProfile{userId, season},
                [this](const UserSeasonProfile& profile) { Season.UserSeasonProfile = profile; });
}

Operation<> SpindrelClient::LoadNotifications() {
    return Send(GetTournamentNotifications{}, [this](const std::vector<TournamentPartyInviteNotification>& invites) {
        // The request names no tournament, so 0 stands where Keep passes a tournament's id.
        Notifications.Replace(0, invites);
    });
}

Operation<> SpindrelClient::SignupForTournament(int64_t tournamentId) {
    return Send(SignUpForTournament{tournamentId}, std::bind_front(&SpindrelClient::Keep, this));
}

Operation<TournamentCreatePartyInviteStatus> SpindrelClient::CreatePartyInviteForTournament(int64_t tournamentId,
                                                                                            std::string nick,
                                                                                            int hash) {
    return Send<TournamentCreatePartyInviteStatus>(InviteToTournamentParty{tournamentId, std::move(nick), hash},
                                                   std::identity());
}

Operation<> SpindrelClient::Answer(int64_t partyInviteId, bool accept) {
    const Operation<> answer =
        Send(AnswerTournamentPartyInvite{partyInviteId, accept}, std::bind_front(&SpindrelClient::Keep, this));
    // An unknown invite is still answered, but has nothing to mark. The callback holds its own
    // pointer, since Keep replaces the tournament's invites before it runs. The mark is cleared on
    // failure too.
    if (const PartyInvitePtr invite = Notifications.Find(partyInviteId)) {
        invite->Processing = true;
        answer.Then({this, [invite] { invite->Processing = false; }});
    }
    return answer;
}

// The party is loaded again before it ends, so that whoever waits sees the row as it now is.
Operation<TournamentRemoveUserStatus> SpindrelClient::RemovePartyUser(int64_t tournamentId, int64_t userId) {
    const Operation<TournamentRemoveUserStatus> whole;
    const auto sent =
        Send<TournamentRemoveUserStatus>(RemoveFromTournamentParty{tournamentId, userId}, std::identity());
    sent.Then({this, [this, whole, tournamentId](const Operation<TournamentRemoveUserStatus>& removal) {
                   if (removal.HasError()) return whole.Fail(removal.ErrorMessage());
                   // The status is copied because the reload ends later than the removal. It is
                   // passed on even if the reload fails.
                   Send(GetTournament{tournamentId}, std::bind_front(&SpindrelClient::Keep, this))
                       .Then({this, [whole, status = removal.Result()] { whole.Finish(status); }});
               }});
    return whole;
}

Operation<> SpindrelClient::CheckIn(int64_t tournamentId) {
    return Send(CheckInToTournamentMatch{tournamentId}, std::bind_front(&SpindrelClient::Keep, this));
}

Operation<GameSessionPtr> SpindrelClient::CreateGameSession(int64_t matchId) {
    // The new session is not added to the match's GameSessions. After an error the result is a
    // null pointer.
    return Send<GameSessionPtr>(OpenGameSession{matchId},
                                [](const GameSession& game) { return std::make_shared<GameSession>(game); });
}

Operation<> SpindrelClient::SubmitGameSession(GameSession session, ByteView replay) {
    // Measured before the base64 encoding, which adds about a third. A replay of exactly the limit
    // is still sent.
    if (replay.size() > kMaxReplayBytes) {
        LogWarning("A replay of {} bytes is too large to submit", replay.size());
        replay = {};
    }
    return Send(ReportGameSession{std::move(session), ToBase64(replay)}, [](const EmptyResult&) {});
}

}  // namespace fizzwick::services
