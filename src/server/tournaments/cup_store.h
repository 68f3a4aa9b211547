#pragma once

// Tournaments in the store. Nothing runs in the background: a tournament catches up with the time whenever it is read.

#include "server/backend/player.h"
#include "server/tournaments/cup.h"

namespace fizzwick::server {

/// A player at the tournament service, for the length of a transaction.
class Entrant {
public:
    /// Refuses a player who has not logged in to the service.
    explicit Entrant(Player& player);

    bool Administers(const Cup& cup) const;
    bool IsInvitedTo(const Cup& cup) const;

    /// Null for an unknown id; Load refuses one.
    std::optional<Cup> Find(int64_t cupId) const;
    Cup Load(int64_t cupId) const;

    /// Also pays what has come due: fees back, and prizes. `before` is the status that the store has.
    void Save(const Cup& cup, services::TournamentStatus before) const;

    /// Those that have not ended, with the next of each series.
    std::vector<Cup> Current() const;

    /// The latest in which this user had a place.
    std::vector<Cup> Played() const;

    std::string NickOf(int64_t userId) const;
    Player AccountOf(int64_t userId) const;

    Player& player;
    const int64_t id;
    const UtcTime now;

private:
    void Schedule(const SeriesRules& series) const;
    void Refund(const Cup& cup, const std::vector<int64_t>& users) const;
    void Award(const Cup& cup, const Team& team) const;
};

}  // namespace fizzwick::server
