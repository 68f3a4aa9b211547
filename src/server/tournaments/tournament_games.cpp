/*
 * Takes users through the games of a match: they check in, open a game, report its result with a
 * replay, and later fetch results and replays. A game is a row in games, found by match and
 * number, whose result stays NULL until the first accepted report is counted into the cup; later
 * reports must agree with it on the places. The cup is loaded from the match id, changed in
 * memory, and lasts only if it is saved. On a shared server the game is first played again, and
 * that outcome replaces the reported figures.
 */
#include "server/accounts/sessions.h"
#include "server/backend/routes.h"
#include "server/progression/match_replays.h"
#include "server/tournaments/cup_views.h"
#include "server/tournaments/tournament_routes.h"

namespace fizzwick::server {
namespace {

using namespace services;

// In seconds, as player.now is: 1,209,600.
constexpr int64_t kReplayLifetime = 14 * 24 * 60 * 60;
constexpr double kMostKills = 10'000;

/// Refuses anybody but a user of the match.
Match& OwnMatch(Cup& cup, int64_t matchId, const Entrant& user) {
    Match* match = cup.FindMatch(matchId);
    // An unknown match and somebody else's are refused alike, so the answer does not tell whether
    // the match exists.
    const Side* side = match ? match->SideOf(cup.TeamOf(user.id)) : nullptr;
    if (!side) throw Refusal(ErrorCode::Forbidden, "You are not in that match.");
    return *match;
}

// The request names only the tournament; the match is the active one of the user's team. Without
// one nothing is saved, and the user just gets the current snapshot.
TournamentSnapshot CheckInUser(Player& player, const CheckInToTournamentMatch& request) {
    const Entrant user(player);
    Cup cup = user.Load(request.TournamentId);
    if (const Match* active = cup.ActiveMatchOf(cup.TeamOf(user.id))) {
        // ActiveMatchOf gives a const match, so the same one is found again by its id in order to
        // change it.
        CheckIn(cup, *cup.FindMatch(cup.IdOf(*active)), user.id, user.now);
        user.Save(cup, cup.status);
    }
    return SnapshotOf(cup, user);
}

GameSession Open(Player& player, const OpenGameSession& request) {
    const Entrant user(player);
    // A match id divided by kIdsPerCup is the id of its cup, so the request need not name the
    // tournament.
    Cup cup = user.Load(request.MatchId / kIdsPerCup);
    Match& match = OwnMatch(cup, request.MatchId, user);
    // A game in progress can be opened too, since the other players come after the first one has
    // started it.
    const bool ready =
        match.status == TournamentMatchStatus::GameReady || match.status == TournamentMatchStatus::GameInProgress;
    if (!ready || !match.IsCheckedIn(user.id)) throw Refusal(ErrorCode::NotAllowed, "That game cannot start now.");

    match.status = TournamentMatchStatus::GameInProgress;
    user.Save(cup, cup.status);
    // The first to open the game makes its row. For the others the insert is ignored, and the
    // query below gives them all the same id.
    player.store.Run("INSERT OR IGNORE INTO games (match, number) VALUES (?, ?)", {request.MatchId, match.gamesPlayed});
    return {.Id =
                player.store
                    .Query("SELECT id FROM games WHERE match = ? AND number = ?", {request.MatchId, match.gamesPlayed})
                    .front()
                    .Integer(0)};
}

// Refuses a result that this match cannot have. Each user must be named exactly once and belong to
// a side, and each statistic must be of a named user. At most two statistics per user are taken,
// so 4 users can bring up to 8. Whether everybody who checked in is named is not asked here.
void ExpectPossible(const GameSession& game, const Cup& cup, const Match& match) {
    const auto inGame = [&](int64_t user) {
        return std::ranges::count(game.Users, user, &GameSession::User::UserId) == 1;
    };
    const auto userFits = [&](const GameSession::User& user) {
        return user.Place >= 1 && inGame(user.UserId) && match.SideOf(cup.TeamOf(user.UserId));
    };
    const auto statFits = [&](const GameSession::Stat& stat) {
        // A robot's own bomb takes a knock-out away, so those can be below zero.
        return inGame(stat.UserId) &&
               (stat.StatId == GameSession::Stat::kKills ? std::abs(stat.Value) <= kMostKills : stat.Value >= 0);
    };
    if (game.Users.empty() || game.Stats.size() > 2 * game.Users.size() || !std::ranges::all_of(game.Users, userFits) ||
        !std::ranges::all_of(game.Stats, statFits)) {
        throw Refusal(ErrorCode::InvalidParams, "That cannot be a result of this match.");
    }
}

// Keyed by user, so two reports compare equal whatever the order of their users and whatever their
// kills or survived frames.
std::map<int64_t, int> PlacesOf(const GameSession& game) {
    std::map<int64_t, int> places;
    for (const GameSession::User& user : game.Users) places[user.UserId] = user.Place;
    return places;
}

void Count(const Entrant& user, Cup& cup, Match& match, GameSession game) {
    Player& player = user.player;
    // The server's time replaces whatever date the client has sent, before the result is written.
    game.PlayDate = user.now;
    player.store.Run("UPDATE games SET result = ?, played = ? WHERE id = ?", {WriteJson(game), player.now, game.Id});
    for (const auto& [userId, place] : PlacesOf(game)) {
        player.store.Run("INSERT INTO game_places (user, game, season, place) VALUES (?, ?, ?, ?)",
                         {userId, game.Id, player.content.calendar.SeasonAt(player.now), place});
    }
    // Kept from before CountGame, which can change the status of the cup, so that Save gets the
    // status the cup had until now.
    const TournamentStatus before = cup.status;
    CountGame(cup, match, game, user.now);
    user.Save(cup, before);
}

void KeepReplay(const Entrant& user, const ReportGameSession& request) {
    Store& store = user.player.store;
    // Decoded only to measure it; what is stored is the Base64 text.
    if (ReadFromClient([&] { return FromBase64(request.ReplayBase64); }).size() > kMaxReplayBytes) {
        throw Refusal(ErrorCode::TooLarge, "The replay is too large.");
    }
    // The row also marks that this user has reported the game, so it is written even without a
    // replay, which nullif turns into NULL. A second report by the same user inserts nothing and
    // is refused.
    if (!store.Run("INSERT OR IGNORE INTO game_reports (game, user, replay) VALUES (?, ?, nullif(?, ''))",
                   {request.Session.Id, user.id, request.ReplayBase64})) {
        throw Refusal(ErrorCode::NotAllowed, "You have already reported that game.");
    }
    // Drops only the replays of old games. Their rows stay, so that nobody can report such a game
    // a second time.
    store.Run(
        "UPDATE game_reports SET replay = NULL WHERE replay IS NOT NULL AND game IN (SELECT id FROM games WHERE played "
        "< ?)",
        {user.player.now - kReplayLifetime});
}

/// The game's places and statistics as the server has played it, for each slot's account, each of which must be one of
/// the game's users. The game's own figures count for nothing but the teams' numbers.
GameSession Played(Player& player, const GameSession& reported, const RelayedOutcome& played,
                   const std::function<bool(int64_t user)>& ofTheGame) {
    GameSession game = reported;
    game.Users.clear();
    game.Stats.clear();
    for (int slot = 0; slot < std::ssize(played.seats); ++slot) {
        const std::string& account = played.seats[slot];
        // Nobody sat in this slot. The index still goes on, since it also picks the slot's outcome
        // below.
        if (account.empty()) continue;
        const std::optional<Row> row =
            player.store.QueryOne("SELECT id FROM tournament_users WHERE player = ?", {account});
        if (!row || !ofTheGame(row->Integer(0))) {
            throw Refusal(ErrorCode::NotAllowed, "That game was played by others than those who checked in.");
        }
        const int64_t user = row->Integer(0);
        const PlayerOutcome& outcome = played.outcome.players.at(slot);
        const auto named = std::ranges::find(reported.Users, user, &GameSession::User::UserId);
        // The team number is the one thing taken from the report, and is 0 if the report does not
        // name the user. The place is the standing that the server's play gave.
        game.Users.push_back({user, named == reported.Users.end() ? uint8_t{0} : named->TeamId, outcome.standing});
        game.Stats.push_back({user, GameSession::Stat::kKills, static_cast<double>(outcome.totalKills)});
        game.Stats.push_back({user, GameSession::Stat::kSurvivedFrames, static_cast<double>(outcome.survivedFrames)});
    }
    return game;
}

Row GameRow(const Player& player, int64_t gameId) {
    std::optional<Row> game = player.store.QueryOne("SELECT match, number, result FROM games WHERE id = ?", {gameId});
    if (!game) throw Refusal(ErrorCode::NotFound, "There is no such game.");
    return std::move(*game);
}

/// Each game of a match is played in a room of its own, which only its players know.
std::string RoomOfGame(Player& player, int64_t gameId) {
    const Entrant user(player);
    const Row game = GameRow(player, gameId);
    Cup cup = user.Load(game.Integer(0) / kIdsPerCup);
    // The game's number makes the room differ from game to game: number 2 gives the match's secret
    // followed by "_2". OwnMatch refuses those outside the match before the name is made.
    return fmt::format("{}_{}", OwnMatch(cup, game.Integer(0), user).secret, game.Integer(1));
}

/// With the server's own play of the game, when it has one.
EmptyResult Report(Player& player, ReportGameSession request, const RelayedOutcome* played) {
    const Entrant user(player);
    const Row game = GameRow(player, request.Session.Id);
    Cup cup = user.Load(game.Integer(0) / kIdsPerCup);
    Match& match = OwnMatch(cup, game.Integer(0), user);
    const std::optional<std::string> counted = game.Optional<std::string>(2);
    // Until the game is counted its users are those checked in for it; the match goes on with new check-ins after.
    const auto ofTheGame = [&](int64_t other) {
        return counted ? match.SideOf(cup.TeamOf(other)) != nullptr : match.IsCheckedIn(other);
    };
    // Replaced before the checks, so that what is checked, compared and counted below is the
    // server's own result when there is one.
    if (played) request.Session = Played(player, request.Session, *played, ofTheGame);
    ExpectPossible(request.Session, cup, match);
    KeepReplay(user, request);

    if (counted) {
        // Only the places have to agree. A report with other kills but the same places is
        // accepted, yet the result that was counted first stays.
        if (PlacesOf(ReadJson<GameSession>(*counted)) != PlacesOf(request.Session)) {
            throw Refusal(ErrorCode::NotAllowed, "Another result has been reported for that game.");
        }
    } else if (match.status == TournamentMatchStatus::GameInProgress && match.IsCheckedIn(user.id)) {
        // The first report decides the game, and only while the match waits for it and the
        // reporter is checked in.
        Count(user, cup, match, request.Session);
    } else {
        throw Refusal(ErrorCode::NotAllowed, "That game is not yours to report any more.");
    }
    return {};
}

std::vector<GameSession> GetGames(Player& player, const GetGameSessions& request) {
    std::vector<GameSession> games;
    for (const Row& row : player.store.Query(
             "SELECT result, played, EXISTS (SELECT 1 FROM game_reports WHERE game = id AND replay IS NOT NULL) "
             "FROM games WHERE match = ? AND result IS NOT NULL ORDER BY number",
             {request.MatchId})) {
        GameSession& game = games.emplace_back(ReadJson<GameSession>(row.Text(0)));
        game.Replay.Status = row.Int(2) ? ReplayStatus::Ready : ReplayStatus::Unavailable;
        // Set last so that it wins: an old replay may still be stored, because KeepReplay clears
        // them only when another report comes in, or may be gone already. Either way it shows as
        // expired.
        if (row.Integer(1) < player.now - kReplayLifetime) game.Replay.Status = ReplayStatus::Expired;
    }
    return games;
}

std::string GetReplay(Player& player, const GetGameSessionReplay& request) {
    // Several players can have sent a replay of the same game; the one stored first is given.
    const std::optional<Row> row = player.store.QueryOne(
        "SELECT replay FROM game_reports WHERE game = ? AND replay IS NOT NULL ORDER BY rowid", {request.SessionId});
    if (!row) throw Refusal(ErrorCode::NotFound, "There is no replay of that game.");
    return row->Text(0);
}

}  // namespace

void AddTournamentGameRoutes(Routes& routes) {
    routes.Add(CheckInUser);
    routes.Add(Open);
    // A shared server plays the game again first, outside the transaction.
    routes.AddUnguarded<ReportGameSession>([](World& world, const Caller& caller, const ReportGameSession& request) {
        std::optional<RelayedOutcome> played;
        if (world.options.shared) {
            // Only the player's id and the name of the room leave this transaction. The Player
            // lives inside it, and a second one is made for the report once the game has been
            // played again.
            const auto [playerId, room] = world.store.Transact([&] {
                const std::string id = Authenticate(world, caller.ticket);
                Player player(world, id);
                return std::pair(id, RoomOfGame(player, request.Session.Id));
            });
            played = PlayRelayed(world, playerId, LastMatchOf(world, playerId, room));
        }
        // Without a play of its own, the server passes null and Report goes by what the client has
        // sent.
        return AsPlayer(world, caller,
                        [&](Player& player) { return Report(player, request, played ? &*played : nullptr); });
    });
    routes.Add(GetGames);
    routes.Add(GetReplay);
}

}  // namespace fizzwick::server
