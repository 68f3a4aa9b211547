#include "server/progression/match_reports.h"

#include <algorithm>
#include <any>

#include "base/crypto.h"
#include "server/backend/routes.h"
#include "server/economy/boosts.h"
#include "server/progression/leaderboards.h"
#include "server/progression/levels.h"
#include "server/progression/match_replays.h"
#include "server/progression/seasons.h"

namespace fizzwick::server {
namespace {

using namespace services;

constexpr std::string_view kModesWithoutRewards[] = {"Custom", "Tournament", "Quickplay", "Tutorial"};
constexpr int kMaxPlayers = 65;
constexpr int kMaxWinsRequired = 20;
constexpr int kMaxDraws = 20;
// No match is over this soon after the one before.
constexpr int64_t kShortestMatchSeconds = 5;
// How long the same report counts as a retry when the relay cannot say which match it is for.
constexpr int64_t kRetrySeconds = 20;
// A boost may run out between the game's reckoning and the server's.
constexpr int64_t kBoostGraceSeconds = 60;
// A match on the device runs no faster than time: this is for the clocks' seconds and the calls' journeys.
constexpr int64_t kLocalMatchGraceSeconds = 10;
// A local match that began longer ago is reported no more.
constexpr int64_t kLongestLocalMatchSeconds = 3 * 60 * 60;
// The replays of so many local matches are remembered, so that none is credited twice.
constexpr size_t kCreditedReplaysKept = 32;

struct LastReport {
    static constexpr std::string_view kKey = "lastReport";

    UnixTime time = 0;
    std::string match;
    std::string report;
    ProcessedMatchResult answer;
    /// What an ad may still add.
    int adXp = 0;

    void Members(JsonMembers& member) {
        member("time", time);
        member("match", match);
        member("report", report);
        member("answer", answer);
        member("adXp", adXp);
    }
};

/// Taken when a ranked match starts and given back with its report, so that it sticks to a player who vanishes.
struct Penalty {
    static constexpr std::string_view kKey = "penalty";

    bool booked = false;
    std::string match;
    int season = 0;
    int points = 0;

    void Members(JsonMembers& member) {
        member("booked", booked);
        member("match", match);
        member("season", season);
        member("points", points);
    }
};

/// When the game began its last match on the device, as it told the server.
struct LocalMatchStart {
    static constexpr std::string_view kKey = "localMatchStart";

    UnixTime time = 0;
    /// Given to the game at the start, and sent back with the report of that match, which is the only one it credits.
    std::string token;
    /// The digests of the replays last credited, so that no replay is credited after another start too.
    std::vector<std::string> credited;

    void Members(JsonMembers& member) {
        member("time", time);
        member("token", token);
        member("credited", credited);
    }
};

/// A match that a shared server has played again, and the reporting player's part in it.
struct PlayedMatch {
    /// A name that no other match has.
    std::string match;
    bool local = false;
    /// None for a match that was already credited when the report came.
    std::optional<MatchOutcome> outcome;
    PlayerOutcome player;
    /// Of a local match's replay, as far as the server played it.
    std::string digest;
};

void ExpectPossible(bool possible, std::string_view what) {
    if (!possible) throw Refusal(ErrorCode::NotAllowed, "This match report is impossible: {}.", what);
}

void ExpectPossibleFigures(const MatchResult& report) {
    ExpectPossible(report.PlayerCount >= 1 && report.PlayerCount <= kMaxPlayers, "the number of players");
    ExpectPossible(report.WinsRequired >= 0 && report.WinsRequired <= kMaxWinsRequired, "the wins required");
    ExpectPossible(report.DrawCount >= 0 && report.DrawCount <= kMaxDraws, "the number of draws");
    // The place is counted among the session's slots, of which a spectator has one.
    ExpectPossible(report.Rank <= report.PlayerCount + 1, "the place");
    const int mostRounds = report.PlayerCount * std::max(report.WinsRequired - 1, 0) + 1 + report.DrawCount;
    ExpectPossible(report.KillCount >= 0 && report.KillCount <= mostRounds * report.PlayerCount, "the knock-outs");
}

/// Reckons as the game does, and uses the multiplier that the game used, so that both show the same XP.
ProcessedMatchResult Reckon(Player& player, const MatchResult& report, const PostGameReward& reward) {
    const int placeXp = RewardForPlace(reward.RankXP, report.Rank);
    const int killXp = report.KillCount * reward.KillXP;
    const int plainXp = placeXp + killXp;
    ExpectPossible(report.XP >= 0 && report.XP <= plainXp * XpMultiplier(player, kBoostGraceSeconds), "the XP");
    const int multiplier = plainXp > 0 ? std::max(report.XP / plainXp, 1) : 1;
    return {.SPBonus = RewardForPlace(reward.RankSP, report.Rank) * SpMultiplier(player),
            .PositionBonus = placeXp * multiplier,
            .KillBonus = killXp * multiplier};
}

void BookPenalty(Player& player) {
    const std::string match = player.world.currentMatches.Of(player.id);
    const auto earlier = player.Load<Penalty>();
    if (earlier.booked && earlier.match == match) return;
    EnterCurrentSeason(player);
    const int points = -AddToStatistic(player, Statistic::RankingPoints, -player.content.season.quitPenalty);
    player.Save(Penalty{true, match, player.content.calendar.SeasonAt(player.now), points});
}

void SettleRanking(Player& player, const MatchResult& report, ProcessedMatchResult& result) {
    const RankingPointsRewards& rules = player.content.ranking;
    const auto penalty = player.Load<Penalty>();
    const int taken = penalty.season == player.content.calendar.SeasonAt(player.now) ? penalty.points : 0;
    player.Save(Penalty{});
    if (report.Rank < 1) {
        result.RankingPoints = -taken;
    } else {
        AddToStatistic(player, Statistic::RankingPoints, taken);
        const int tierBefore = RankTier(player);
        // One more than the places, as the count may include the spectator's slot.
        const bool small = report.PlayerCount <= std::ssize(rules.BrawlRP) + 1;
        const std::vector<int>& table = small ? rules.BrawlRP : rules.RumbleRP;
        const int points = RewardForPlace(table, std::min(report.Rank, static_cast<int>(table.size())));
        result.RankingPoints = AddToStatistic(player, Statistic::RankingPoints, points);
        result.DidRankUp = RankTier(player) > tierBefore;
    }
    player.SetTag("RankUp", result.DidRankUp);
}

ProcessedMatchResult Award(Player& player, const MatchResult& report) {
    const PostGameReward* reward = player.content.matchRewards.ForMode(report.GameMode);
    if (!reward) {
        ExpectPossible(std::ranges::count(kModesWithoutRewards, report.GameMode), "the game mode");
        return {};
    }
    ExpectPossibleFigures(report);
    ProcessedMatchResult result = Reckon(player, report, *reward);
    AddSeasonPoints(player, result.SPBonus);
    AddXp(player, result.PositionBonus + result.KillBonus);
    AddToStatistic(player, Statistic::Kills, report.KillCount);
    if (report.Rank == 1) {
        AddToStatistic(player, Statistic::Wins, 1);
        AddToStatistic(player, Statistic::WinsCurrentSeason, 1);
    }
    if (report.GameMode == "Ranked") SettleRanking(player, report, result);
    return result;
}

/// The name of the local match that the report is for, once the server saw it begin and unless another has begun
/// since.
std::string LocalMatchOf(const LocalMatchStart& start, const Json& parameter) {
    const Json* token = parameter.Find("localMatch");
    const std::string sent =
        token ? ReadFromClient([&] { return FromJson<std::string>(*token, JsonNames::Exact, "localMatch"); }) : "";
    if (start.token.empty() || sent.empty())
        throw Refusal(ErrorCode::NotAllowed, "The server did not see that match begin.");
    if (sent != start.token) throw Refusal(ErrorCode::NotAllowed, "Another match began since that one.");
    return fmt::format("local-{}", start.token);
}

/// What tells a local match from another: where its play ended. A replay sent again with a setting that the play
/// does not use, or with a press repeated, is the same match.
std::string DigestOf(const MatchOutcome& outcome) {
    return Sha256Hex(fmt::format("{}:{:016x}", outcome.ticks, outcome.checksum));
}

/// Out of the transaction: a shared server plays the match again, from the relay's record of the player's last online
/// match or from the replay that the game sends of one on the device. What needs no replay is checked first, and a
/// match already credited is not played again.
std::any PlayReported(World& world, const std::string& playerId, const Json& parameter) {
    if (!world.options.shared) return {};
    const auto [start, last] = world.store.Transact([&] {
        Player player(world, playerId);
        return std::pair(player.Load<LocalMatchStart>(), player.Load<LastReport>());
    });
    PlayedMatch played;
    if (const Json* upload = parameter.Find("replay")) {
        const Bytes bytes =
            ReadFromClient([&] { return FromBase64(FromJson<std::string>(*upload, JsonNames::Exact, "replay")); });
        played.local = true;
        played.match = LocalMatchOf(start, parameter);
        if (played.match == last.match) return played;
        played.outcome = PlayOrRefuse(world, playerId, "replay", [&] {
            lockstep::Replay replay = lockstep::Replay::FromBson(bytes);
            // How the device checks its sums is no part of the match, and would make another of the same one.
            replay.config.ChecksumInterval = lockstep::SessionConfig{}.ChecksumInterval;
            replay.config.ChecksumCrossPlatformDeterminism = lockstep::SessionConfig{}.ChecksumCrossPlatformDeterminism;
            return replay;
        });
        if (!played.outcome->over) throw Refusal(ErrorCode::NotAllowed, "That match has not ended.");
        played.digest = DigestOf(*played.outcome);
        // The device's first player reports.
        if (!played.outcome->players.empty()) played.player = played.outcome->players.front();
    } else {
        const MatchRecords::Found found = LastMatchOf(world, playerId);
        played.match = found.match;
        if (played.match == last.match) return played;
        RelayedOutcome online = PlayRelayed(world, playerId, found);
        // Ranked counts only among different players whom matchmaking brought together. Elsewhere, as one player
        // alone with robots of its own or in a custom or private room, it is the custom match that earns nothing.
        if (online.outcome.gameMode == "Ranked" && !(online.matchmade && online.AmongDifferentPlayers())) {
            online.outcome.gameMode = "Custom";
        }
        played.player = online.outcome.players.at(online.player);
        played.outcome = std::move(online.outcome);
    }
    return played;
}

/// The report with the figures of the server's own play.
MatchResult Derived(const PlayedMatch& played, const MatchResult& report) {
    const PlayerOutcome& player = played.player;
    const MatchOutcome& outcome = *played.outcome;
    return {.GameMode = outcome.gameMode,
            .XP = report.XP,
            .PlayerCount = outcome.playerCount,
            .WinsRequired = outcome.winsRequired,
            .DrawCount = player.place == 1 ? outcome.drawCount : 0,
            // A robot's own bombs count against it, but never below none.
            .KillCount = std::max(player.kills, 0),
            .Rank = player.place >= 1 ? player.place : -1};
}

/// A local match fits the time since the game said that it began, ranks nobody, and was not credited before.
void ExpectFits(const Player& player, const LocalMatchStart& start, const PlayedMatch& played) {
    const int64_t since = player.now - start.time;
    const int64_t length = std::chrono::floor<std::chrono::seconds>(played.outcome->length).count();
    ExpectPossible(since >= 0 && since <= kLongestLocalMatchSeconds && length <= since + kLocalMatchGraceSeconds,
                   "it does not fit the time since the match began");
    ExpectPossible(played.outcome->gameMode != "Ranked", "a ranked match is played online");
    if (std::ranges::count(start.credited, played.digest) > 0) {
        throw Refusal(ErrorCode::NotAllowed, "That match was counted already.");
    }
}

ProcessedMatchResult ProcessVerified(CloudCall& call, const PlayedMatch& played) {
    Player& player = call.player;
    const auto claimed = call.EncodedArgument<MatchResult>("matchResult");
    auto start = player.Load<LocalMatchStart>();
    // Another may have begun while the replay was played.
    if (played.local) LocalMatchOf(start, call.parameter);
    const auto last = player.Load<LastReport>();
    // Once for each match: again, it is a retry of an answer that was lost.
    if (last.match == played.match) return last.answer;
    // It was counted when the report came, and another match has been counted since.
    if (!played.outcome) throw Refusal(ErrorCode::NotAllowed, "That match was counted already.");
    if (played.local) ExpectFits(player, start, played);
    ExpectPossible(std::abs(player.now - last.time) >= kShortestMatchSeconds, "it follows the last one too soon");

    const MatchResult report = Derived(played, claimed);
    const ProcessedMatchResult result = Award(player, report);
    player.Save(
        LastReport{player.now, played.match, WriteJson(report), result, result.PositionBonus + result.KillBonus});
    if (played.local) {
        start.credited.push_back(played.digest);
        if (start.credited.size() > kCreditedReplaysKept) start.credited.erase(start.credited.begin());
        player.Save(start);
    }
    return result;
}

/// The token goes back with the report of this match; a report without it is not credited on a shared server.
std::string StartLocalMatch(Player& player) {
    auto start = player.Load<LocalMatchStart>();
    start.time = player.now;
    start.token = RandomToken(12);
    player.Save(start);
    return start.token;
}

ProcessedMatchResult ProcessReport(CloudCall& call) {
    if (const auto* played = std::any_cast<PlayedMatch>(&call.prepared)) return ProcessVerified(call, *played);
    Player& player = call.player;
    auto report = call.EncodedArgument<MatchResult>("matchResult");
    // Gathered anew for each attempt, and no part of the reckoning.
    report.RankingData = {};
    const std::string match = player.world.currentMatches.Of(player.id);
    const auto last = player.Load<LastReport>();
    const int64_t since = std::abs(player.now - last.time);
    // The game tries again when an answer is lost.
    const bool sameMatch = match.empty() ? since < kRetrySeconds : match == last.match;
    if (sameMatch && last.report == WriteJson(report)) return last.answer;
    ExpectPossible(since >= kShortestMatchSeconds, "it follows the last one too soon");

    const ProcessedMatchResult result = Award(player, report);
    player.Save(LastReport{player.now, match, WriteJson(report), result, result.PositionBonus + result.KillBonus});
    return result;
}

void AwardAdXp(CloudCall& call) {
    const int xp = call.Argument<int>("xp");
    auto last = call.player.Load<LastReport>();
    if (xp < 0 || xp > last.adXp) throw Refusal(ErrorCode::NotAllowed, "There is no such bonus to collect.");
    AddXp(call.player, xp);
    last.adXp = 0;
    call.player.Save(last);
}

}  // namespace

void AddMatchReportRoutes(Routes& routes) {
    routes.AddFunction("ProcessMatchResult", ProcessReport);
    routes.preparations["ProcessMatchResult"] = PlayReported;
    routes.AddFunction("StartLocalMatch", StartLocalMatch);
    routes.AddFunction("RequestRewardedAdXp", AwardAdXp);
    routes.AddFunction("AddRageQuitPenalty", BookPenalty);
}

}  // namespace fizzwick::server
