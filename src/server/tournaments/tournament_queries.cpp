/*
 * Logs users in, renames them, and answers the questions about tournaments, matches, scores,
 * seasons and invitations. Most handlers make an Entrant of the player, load one cup or go through
 * the current ones, and leave the shaping of the answer to the functions of cup_views. The season
 * profile is instead read from the tables of places, after a look at the current cups has brought
 * those up to date.
 */
#include "base/sorting.h"
#include "server/backend/routes.h"
#include "server/tournaments/cup_views.h"
#include "server/tournaments/tournament_routes.h"

namespace fizzwick::server {
namespace {

using namespace services;

// The number shown after the name is made from the id: user 7 becomes "#1007". Invite in the
// sign-up routes turns it back into the id.
TournamentUser UserOf(Player& player) {
    const Entrant user(player);
    return {user.id, user.NickOf(user.id), fmt::format("#{}", kFirstNickHash + user.id), player.id};
}

TournamentUser LogIn(Player& player, const LoginToTournaments& request) {
    // Both the named account and the owner of the ticket must be the player who is calling.
    if (request.BackendId != player.id || Authenticate(player.world, request.SessionTicket) != player.id) {
        throw Refusal(ErrorCode::Forbidden, "That ticket is not this player's.");
    }
    if (request.CreateNewUser) {
        ExpectText("nickname", request.NickName, 1, 32);
        // A user who exists already keeps the old nickname, so logging in again with this flag set
        // does no harm; Rename is the way to change it.
        player.store.Run("INSERT OR IGNORE INTO tournament_users (player, nick) VALUES (?, ?)",
                         {player.id, request.NickName});
    }
    return UserOf(player);
}

TournamentUser Rename(Player& player, const ChangeTournamentNickname& request) {
    ExpectText("nickname", request.NickName, 1, 32);
    player.store.Run("UPDATE tournament_users SET nick = ? WHERE player = ?", {request.NickName, player.id});
    return UserOf(player);
}

std::vector<TournamentSummary> List(Player& player, const ListTournaments&) {
    const Entrant user(player);
    std::vector<TournamentSummary> list;
    for (const Cup& cup : user.Current()) list.push_back(SummaryOf(cup, user));
    for (const Cup& cup : user.Played()) list.push_back(SummaryOf(cup, user));
    // The negated time puts the latest start first. The sort is stable, so among equal times
    // current tournaments stay ahead of played ones.
    StableSortBy(list, [](const TournamentSummary& each) { return -each.Time.time_since_epoch(); });
    return list;
}

TournamentSnapshot Get(Player& player, const GetTournament& request) {
    const Entrant user(player);
    return SnapshotOf(user.Load(request.TournamentId), user, request.WatchedMatchId);
}

// An empty list or a 0 means that the filter is not set. With FromRoundId 2 and ToRoundId 0, all
// matches from round 2 on pass. Filters that are set must all hold.
bool Passes(const GetTournamentMatches& filter, const Cup& cup, const Match& match) {
    return (filter.MatchIds.empty() || std::ranges::count(filter.MatchIds, cup.IdOf(match)) > 0) &&
           (filter.PhaseId == 0 || filter.PhaseId == match.phase) && match.round >= filter.FromRoundId &&
           (filter.ToRoundId == 0 || match.round <= filter.ToRoundId) &&
           (filter.GroupId == 0 || filter.GroupId == match.group) &&
           (!filter.OnlyInProgress || match.status == TournamentMatchStatus::GameInProgress);
}

MatchPage GetMatches(Player& player, const GetTournamentMatches& request) {
    // Page must be at least 1, as the loop below compares with Page - 1, and MaxResults must be
    // too, as the loop divides by it. A MaxResults above the limit is not refused but cut down to
    // it.
    if (request.Page < 1 || request.MaxResults < 1 || std::ssize(request.MatchIds) > kMaxMatchesPerPage) {
        throw Refusal(ErrorCode::InvalidParams, "Pages count from 1 and hold 1 to {} matches.", kMaxMatchesPerPage);
    }
    const Entrant user(player);
    const Cup cup = user.Load(request.TournamentId);
    MatchPage page{.MaxResultsPerPage = std::min(request.MaxResults, kMaxMatchesPerPage)};
    for (const Match& match : cup.matches) {
        if (!Passes(request, cup, match)) continue;
        // The count before the increment is the match's index among those that pass: with 10 to a
        // page, index 9 gives 0 and is on page 1, index 10 gives 1 and is on page 2. The loop goes
        // on after the page is full, because the total covers all pages.
        if (page.TotalResultCount++ / page.MaxResultsPerPage == request.Page - 1)
            page.Matches.push_back(ViewOf(cup, match, user));
    }
    return page;
}

std::vector<TournamentScore> GetScores(Player& player, const GetTournamentScores& request) {
    const Entrant user(player);
    const Cup cup = user.Load(request.TournamentId);
    std::vector<TournamentScore> scores;
    // A phase yet to begin has no standings, so the answer is an empty list and not a refusal.
    if (request.PhaseId < 1 || request.PhaseId > std::ssize(cup.phases)) return scores;
    for (const Standing& standing : Standings(cup, request.PhaseId)) {
        if (request.GroupId == 0 || request.GroupId == standing.group) scores.push_back(ScoreOf(cup, standing, user));
    }
    return scores;
}

UserSeasonProfile GetSeasonProfile(Player& player, const GetTournamentSeasonProfile& request) {
    Entrant(player).Current();  // One that has run out since anybody looked is yet to give its places.
    UserSeasonProfile profile;
    for (const Row& row : player.store.Query("SELECT place, prizes FROM tournament_places WHERE user = ? AND season = "
                                             "? AND appeared ORDER BY tournament",
                                             {request.UserId, request.Season})) {
        ++profile.TournamentsPlayedCount;
        // Adds 1 for a first place and 0 for any other.
        profile.TournamentsWinCount += row.Int(0) == 1;
        std::ranges::move(ReadJson<std::vector<UserSeasonProfile::PrizeItem>>(row.Text(1)),
                          std::back_inserter(profile.TournamentWinnings));
    }
    // Without a GROUP BY this query gives one row even when no game matches, so front() is valid.
    // The sum over no rows would be NULL, which coalesce turns into 0.
    const Row games =
        player.store
            .Query("SELECT count(*), coalesce(sum(place = 1), 0) FROM game_places WHERE user = ? AND season = ?",
                   {request.UserId, request.Season})
            .front();
    // A user without games in that season gets no entry at all, instead of one full of zeros.
    if (games.Int(0) > 0) profile.GameSessionTypeCountStats.push_back({0, games.Int(0), games.Int(1)});
    return profile;
}

std::vector<TournamentPartyInviteNotification> GetNotifications(Player& player, const GetTournamentNotifications&) {
    const Entrant user(player);
    std::vector<TournamentPartyInviteNotification> all;
    // InvitesFor passes over cups whose registration is not open, so going through all current
    // ones is enough.
    for (const Cup& cup : user.Current()) std::ranges::move(InvitesFor(cup, user), std::back_inserter(all));
    return all;
}

}  // namespace

void AddTournamentQueryRoutes(Routes& routes) {
    // Needs no login: the caller is not looked at, and only the clock and the season are given.
    routes.AddUnguarded<GetTournamentServiceInfo>([](World& world, const Caller&, const GetTournamentServiceInfo&) {
        return TournamentServiceInfo{world.clock.Now(), world.content.calendar.SeasonAt(world.Now())};
    });
    routes.Add(LogIn);
    routes.Add(Rename);
    routes.Add(List);
    routes.Add(Get);
    routes.Add(GetMatches);
    routes.Add(GetScores);
    routes.Add(GetSeasonProfile);
    routes.Add(GetNotifications);
}

}  // namespace fizzwick::server
