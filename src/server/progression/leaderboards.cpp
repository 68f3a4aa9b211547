/*
 * Keeps a row for each player, statistic and season, and ranks the rows in SQL. Board settles the
 * name and season that reads and writes share, and AddToStatistic does the writing. A score of 0
 * has no row, so a missing row reads as 0. CountAhead and Read must order rows alike, or a
 * player's position would not match the list.
 */
#include "server/progression/leaderboards.h"

#include <algorithm>

#include "server/backend/routes.h"

namespace fizzwick::server {
namespace {

using namespace services;

constexpr int64_t kMaxValue = 1'000'000'000;

/// One leaderboard. Of two equal scores, the one that was reached first stands higher.
struct Board {
    Board(const Player& player, Statistic statistic, std::optional<int> inSeason = {})
        : store(player.store), name(EnumName(statistic)) {
        // The other statistics stay under season 0 for all time, whatever season is asked for.
        if (statistic == Statistic::RankingPoints || statistic == Statistic::WinsCurrentSeason) {
            season = inSeason.value_or(player.content.calendar.SeasonAt(player.now));
        }
    }

    /// The value and when it was reached.
    std::optional<Row> ScoreOf(std::string_view playerId) const {
        return store.QueryOne("SELECT value, reached FROM statistics WHERE player = ? AND name = ? AND season = ?",
                              {playerId, name, season});
    }

    // Gives a position counted from 0. With scores of 50, 40 and 40, the later 40 has two rows
    // ahead and gets 2. The player's id settles a tie in both value and time, so no two share a
    // position.
    int CountAhead(std::string_view playerId, int value, UnixTime reached) const {
        return store
            .QueryOne(
                "SELECT count(*) FROM statistics WHERE name = ?1 AND season = ?2 "
                "AND value >= ?3 AND (value > ?3 OR (reached, player) < (?4, ?5))",
                {name, season, value, reached, playerId})
            ->Int(0);
    }

    /// A negative count reads to the end.
    std::vector<PlayerLeaderboardEntry> Read(int start, int count) const {
        std::vector<PlayerLeaderboardEntry> entries;
        for (const Row& row :
             store.Query("SELECT player, display_name, value FROM statistics JOIN players ON id = player "
                         "WHERE name = ? AND season = ? ORDER BY value DESC, reached, player LIMIT ? OFFSET ?",
                         {name, season, count, start})) {
            // The rows come in order from the offset, so counting up from start numbers them: from
            // 10 they are 10, 11, 12.
            entries.push_back({row.Text(0), row.Optional<std::string>(1), start++, row.Int(2)});
        }
        return entries;
    }

    Store& store;
    std::string name;
    int season = 0;
};

Board BoardNamed(const Player& player, std::string_view name) {
    const std::optional<Statistic> statistic = ParseEnum<Statistic>(name);
    if (!statistic) throw Refusal(ErrorCode::NotFound, "There is no such leaderboard.");
    return {player, *statistic};
}

GetLeaderboardResult ReadTop(Player& player, const GetLeaderboard& request) {
    if (request.StartPosition < 0) throw Refusal(ErrorCode::InvalidParams, "Positions are counted from 0.");
    // Below 1 the request means the whole board, which Read takes as a negative count.
    const int count = request.MaxResultsCount < 1 ? -1 : request.MaxResultsCount;
    return {BoardNamed(player, request.StatisticName).Read(request.StartPosition, count)};
}

GetLeaderboardResult ReadAround(Player& player, const GetLeaderboardAroundPlayer& request) {
    const Board board = BoardNamed(player, request.StatisticName);
    const std::string& id = request.PlayFabId.empty() ? player.id : request.PlayFabId;
    const bool all = request.MaxResultsCount < 1;
    const std::optional<Row> score = board.ScoreOf(id);
    // Stored values are above 0, so a player without a score comes after all of them: on a board
    // of 7 rows, at position 7.
    const int position = score ? board.CountAhead(id, score->Int(0), score->Integer(1)) : board.CountAhead(id, 0, 0);
    // Puts the player in the middle: at position 10 with 5 wanted, it reads from 10 - 2 = 8 up to
    // 12. Near the top it starts at 0 instead.
    const int start = all ? 0 : std::max(0, position - request.MaxResultsCount / 2);

    GetLeaderboardResult result{board.Read(start, all ? -1 : request.MaxResultsCount)};
    if (!score) {
        const std::optional<Row> row = player.store.QueryOne("SELECT display_name FROM players WHERE id = ?", {id});
        // The rows read end with the board's last, so this entry follows them in order and shows
        // the player with 0.
        result.Leaderboard.push_back({id, row ? row->Optional<std::string>(0) : std::nullopt, position, 0});
    }
    return result;
}

PlayerStatisticsResult ReadAll(Player& player, const GetPlayerStatistics&) {
    PlayerStatisticsResult result;
    for (const EnumMember& member : EnumMembers<Statistic>()) {
        result.Statistics.push_back({std::string(member.name), ReadStatistic(player, Statistic{member.value})});
    }
    return result;
}

}  // namespace

int ReadStatistic(const Player& player, Statistic statistic, std::optional<int> season) {
    const std::optional<Row> score = Board(player, statistic, season).ScoreOf(player.id);
    return score ? score->Int(0) : 0;
}

int AddToStatistic(Player& player, Statistic statistic, int amount) {
    const Board board(player, statistic);
    const int before = ReadStatistic(player, statistic);
    // Added in 64 bits, as the sum could overflow an int before it is clamped. From 30, an amount
    // of -50 leaves 0 and returns -30, so a caller that gives points back later returns only what
    // was taken.
    const auto after = static_cast<int>(std::clamp<int64_t>(int64_t{before} + amount, 0, kMaxValue));
    if (after == 0) {
        player.store.Run("DELETE FROM statistics WHERE player = ? AND name = ? AND season = ?",
                         {player.id, board.name, board.season});
    } else if (after != before) {
        // Skipped for an unchanged value, since a new reached time would put the player behind
        // others with the same score.
        player.store.Run("INSERT OR REPLACE INTO statistics VALUES (?, ?, ?, ?, ?)",
                         {player.id, board.name, board.season, after, player.now});
    }
    return after - before;
}

int RankTier(const Player& player, std::optional<int> season) {
    return player.content.ranking.TierOf(ReadStatistic(player, Statistic::RankingPoints, season));
}

void AddLeaderboardRoutes(Routes& routes) {
    routes.Add(ReadTop);
    routes.Add(ReadAround);
    routes.Add(ReadAll);
}

}  // namespace fizzwick::server
