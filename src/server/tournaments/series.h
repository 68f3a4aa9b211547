#pragma once

// assets/server/tournaments.json: the tournaments that recur.

#include "services/protocol/tournaments/records.h"

namespace fizzwick::server {

struct PhaseRules {
    services::TournamentPhaseType type = services::TournamentPhaseType::SingleEliminationBracket;
    /// How many enter it: in the first phase the capacity, in a later one the best of the phase before.
    int teams = 0;
    /// More than two only in an arena.
    int teamsPerMatch = 2;
    /// Of an arena. The other types have as many as they need.
    int rounds = 0;
    int bestOf = 1;
    /// Of the last round, if it differs.
    int finalBestOf = 0;
    /// For an arena or a round robin.
    int maxLoses = 0;
    /// For a round robin.
    int groups = 1;

    bool IsBracket() const {
        return type == services::TournamentPhaseType::SingleEliminationBracket ||
               type == services::TournamentPhaseType::DoubleEliminationBracket;
    }

    void Members(JsonMembers& member) {
        member("type", type);
        member("teams", teams);
        member("teamsPerMatch", teamsPerMatch);
        member("rounds", rounds);
        member("bestOf", bestOf);
        member("finalBestOf", finalBestOf);
        member("maxLoses", maxLoses);
        member("groups", groups);
    }
};

struct SeriesRules {
    std::string key;
    std::string name;
    /// A term, or the text itself.
    std::string description;
    /// The address of a picture of the main prize, if there is one.
    std::string additionalDescription;
    std::string iconUrl;
    std::string imageUrl;
    std::map<std::string, std::string, std::less<>> properties;
    /// It starts every so many minutes, that many minutes after each multiple since 1970.
    int everyMinutes = 0;
    int offsetMinutes = 0;
    int signUpMinutes = 0;
    int partySize = 1;
    /// In tickets, for each user.
    int fee = 0;
    /// If set, only those are invited who reached this place in another tournament of the season.
    int invitesUpToPlace = 0;
    /// Players' ids. Developers administer every tournament.
    std::vector<std::string> administrators;
    std::vector<PhaseRules> phases;
    std::vector<services::TournamentPrize> prizes;

    int Capacity() const { return phases.front().teams * partySize; }

    void Members(JsonMembers& member) {
        member("key", key);
        member("name", name);
        member("description", description);
        member("additionalDescription", additionalDescription);
        member("iconUrl", iconUrl);
        member("imageUrl", imageUrl);
        member("properties", properties);
        member("everyMinutes", everyMinutes);
        member("offsetMinutes", offsetMinutes);
        member("signUpMinutes", signUpMinutes);
        member("partySize", partySize);
        member("fee", fee);
        member("invitesUpToPlace", invitesUpToPlace);
        member("administrators", administrators);
        member("phases", phases);
        member("prizes", prizes);
    }
};

/// What is wrong with a series on its own; empty when nothing is.
std::string FindFault(const SeriesRules& series);

}  // namespace fizzwick::server
