#pragma once

// A brawl of four of the real game, played to its end on one device or through a relay, with the figures that the
// game's own screens show each player.

#include "lockstep/session/session.h"
#include "server/backend/match_records.h"
#include "services/protocol/backend/progression_records.h"
#include "services/protocol/backend/title_data.h"
#include "simulation/runtime_config.h"

namespace fizzwick::server {

/// What the game shows each player at the end, as its death and results screens take it from the events.
class FiguresShown {
public:
    FiguresShown(lockstep::EventHandlers& events, const lockstep::Session& live);

    /// The report that the game sends for this player of a brawl of four.
    services::MatchResult Honest(int player, const services::PostGameReward& reward) const;

private:
    struct Shown {
        int place = -1;
        int kills = 0;
        int drawCount = 0;
    };

    Lifetime lifetime_;
    std::map<int, Shown> shown_;
};

/// On the workshop, to one win, with bots in the slots that no person takes.
lockstep::StartParameters Brawl(int seed, int humans, Simulation::GameMode mode = Simulation::GameMode::Brawl);

/// Presses at random, as a person would.
lockstep::InputPoll RandomPresses(int seed);

/// A record for each local player, with an ability of its own.
void SendRecords(lockstep::Session& live);

/// A brawl of four on one device, people pressing at random and the rest bots, to its end. A ranked one is played as a
/// brawl.
struct PlayedBrawl {
    explicit PlayedBrawl(int seed, int humans = 2, Simulation::GameMode mode = Simulation::GameMode::Brawl);

    lockstep::EventHandlers events;
    /// What the game would report for each person.
    std::vector<services::MatchResult> honest;
    lockstep::Replay replay;
    Duration length{};
};

/// Tells the records what the relay of a room would of its first match, up to `lastTick` or to the end, with these
/// accounts in the first slots.
void RelayAsItWasPlayed(MatchRecords& records, uint64_t room, const lockstep::Replay& replay,
                        const std::vector<std::string>& seats, std::optional<int> lastTick = {},
                        const std::string& roomName = "brawl", bool matchmade = true);

}  // namespace fizzwick::server
