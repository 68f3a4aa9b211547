/*
 * Builds the record of a tournament match from the running game and its scores. TournamentResultOf
 * checks that the match qualifies and fills in the ids and times, then PlaceUsers walks the
 * standings and adds a place and two figures for each player with an account.
 */
#include "match/screens/tournament_result.h"

#include "framework/net/room_properties.h"
#include "framework/records/room_keys.h"
#include "match/hud/robot_info.h"
#include "match/session/match_game.h"
#include "services/tournaments/spindrel_client.h"

namespace fizzwick {

using services::GameSession;

std::optional<GameSession> TournamentResultOf(const Simulation::PlayerScoreContainer& scores) {
    const auto idOf = RoomProperties::TryGetRoomProperty<int64_t>;
    // A game must be running, as the pointer is not checked.
    const MatchGame& game = *RunningGame();
    const std::optional<int64_t> id = idOf(RoomKeys::TOURNAMENSESSIONID_KEY);
    const std::optional<int64_t> matchId = idOf(RoomKeys::TOURNAMENTMATCHID_KEY);
    if (game.Mode() != SessionMode::Multiplayer) return std::nullopt;
    // The tournament's own id only has to be present; its value is not put into the session.
    if (!id || !idOf(RoomKeys::TOURNAMENTID_KEY) || !matchId) return std::nullopt;

    GameSession session;
    session.Id = *id;
    session.TournamentMatchId = *matchId;
    session.PlayDate = AppState<services::SpindrelManager>().Client.ServerTime();
    session.PlayTime = std::chrono::duration<double>(game.ElapsedTime()).count();
    PlaceUsers(session, game.Current(), scores);
    return session;
}

void PlaceUsers(GameSession& session, const Simulation::Frame& frame, const Simulation::PlayerScoreContainer& scores) {
    int place = 0;
    for (const Simulation::VuzoraVad* robot : Standings(frame, scores)) {
        const Simulation::RuntimePlayer* record = frame.GetPlayerData(robot->Player());
        // Spectators take no place. If the standings are bot, account, spectator, account, the two
        // accounts get places 2 and 3.
        if (record && record->Spectator) continue;
        ++place;
        LogInfo("[TOURNAMENT-SDK] Bot:{} place:{}", record ? record->BotName : "", place);
        // A missing record counts as user 0 and is skipped below like a bot, so the lines after
        // that can use the record without a check.
        const int64_t userId = record ? static_cast<int64_t>(record->SpindrelUserId) : 0;
        if (userId <= 0) continue;

        const Simulation::PlayerScore& score = scores.Data(robot->Player());
        session.Users.push_back({userId, record->SpindrelTeamId, place});
        session.Stats.push_back({userId, GameSession::Stat::kKills, static_cast<double>(score.KillCount)});
        session.Stats.push_back(
            {userId, GameSession::Stat::kSurvivedFrames, static_cast<double>(score.SurvivedFrames)});
        LogInfo("[TOURNAMENT-SDK] Added spindrel userId:{} teamId:{} place:{}", userId, record->SpindrelTeamId, place);
    }
}

}  // namespace fizzwick
