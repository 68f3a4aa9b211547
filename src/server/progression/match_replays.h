#pragma once

// The server plays a reported match again from its inputs, and takes the result from its own simulation.

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "lockstep/session/replay.h"
#include "server/backend/match_records.h"
#include "simulation/assets/simulation_assets.h"

namespace fizzwick::server {

struct PlayerOutcome {
    /// As the game counts it when the player is knocked out, and 1 for the winner. 0 for one who was neither.
    int place = 0;
    int wins = 0;
    /// Those of the player's last round, or the whole match's for the winner, as the game shows them.
    int kills = 0;
    /// Those of the whole match, as a tournament counts them.
    int totalKills = 0;
    /// The tick of the last knock-out; 0 for a player who was never knocked out.
    int survivedFrames = 0;
    /// Among all robots but the spectators' at the end, as a tournament counts it: the most wins first, then the
    /// longest survived, then the most knock-outs. 0 for a spectator.
    int standing = 0;
};

struct MatchOutcome {
    /// As the game names it.
    std::string gameMode;
    /// The session's slots.
    int playerCount = 0;
    int winsRequired = 0;
    int drawCount = 0;
    /// Whether a player has the wins required.
    bool over = false;
    /// How long the match ran, in ticks and in time.
    int ticks = 0;
    Duration length{};
    /// Of the state where the play ended: two replays that play the same match end alike, whatever their form.
    uint64_t checksum = 0;
    /// By slot.
    std::vector<PlayerOutcome> players;
};

struct ReplayLimits {
    /// No match that the game plays runs longer.
    int ticks = 60 * 60 * 60;
    /// Of the server's own time, for one match.
    Duration time = std::chrono::seconds(20);
};

/// Plays the match from its first frame up to its end, or as far as its inputs go. Throws FormatError for one that the
/// rules cannot play or that breaks the limits.
MatchOutcome PlayAgain(const Simulation::SharedAssets& assets, const lockstep::Replay& replay,
                       const ReplayLimits& limits = {});

struct World;

/// An online match as the server plays it again.
struct RelayedOutcome {
    /// A name that no other match has.
    std::string match;
    /// Whether its room was made for anybody's matchmaking to enter.
    bool matchmade = false;
    /// The reporting player's first slot.
    int player = 0;
    /// The account of each slot; empty for a bot's or a spectator's.
    std::vector<std::string> seats;
    MatchOutcome outcome;

    /// Whether each account that played in it took one slot, and at least two did.
    bool AmongDifferentPlayers() const;
};

/// The player's last online match, or its last in the room of that name, refused when there is none. Its players
/// report it before the relay lets it go, so only the replay tells whether it has ended.
MatchRecords::Found LastMatchOf(World& world, const std::string& playerId, std::string_view room = {});

/// Plays a match that LastMatchOf found, and refuses unless the relay saw it from its start and it has ended.
RelayedOutcome PlayRelayed(World& world, const std::string& playerId, const MatchRecords::Found& found);

/// Turns the reason why a match cannot be played into the refusal of a request that sent or named it. One at a time
/// for each player.
MatchOutcome PlayOrRefuse(World& world, const std::string& playerId, std::string_view what,
                          std::function<lockstep::Replay()> replay);

/// Plays matches again on threads of their own, so that no request waits for another's. Safe on any thread.
class MatchReplays {
public:
    /// Throws Error when the assets lack what the rules need. Far fewer may wait than the HTTP front has workers, so
    /// that those who wait for a replay never keep every worker.
    MatchReplays(Simulation::SharedAssets assets, int threads = 2, size_t queued = 8, ReplayLimits limits = {});
    ~MatchReplays();

    /// Waits for the outcome of the work, which makes a replay and may throw. Throws Refusal when too many wait, or
    /// when the account already waits for one, and FormatError, as PlayAgain does, for a match that cannot be played.
    MatchOutcome Play(const std::string& account, std::function<lockstep::Replay()> replay);

private:
    struct Job {
        std::function<lockstep::Replay()> replay;
        std::promise<MatchOutcome> outcome;
    };

    void Work(const std::stop_token& stop);

    const Simulation::SharedAssets assets_;
    const size_t queued_;
    const ReplayLimits limits_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    /// Those whose replay waits or is played.
    std::set<std::string, std::less<>> accounts_;
    std::vector<std::jthread> threads_;
};

}  // namespace fizzwick::server
