#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/clock.h"

namespace fizzwick::server {

/// Where two players were together: in a group, whose hidden room is reached by a name handed out to it, or in a party,
/// whose room only friends and invited players enter. A party is also a group.
enum class Company : uint8_t { Group, Party };

/// Who has lately been with whom, and in what company; and who played in a custom match, which names the room where its
/// players meet again after it. A player holds places for its friends and for these, and a party's room takes one who
/// has been in the party with all of its players.
class Acquaintances {
public:
    static constexpr Duration kMemory = std::chrono::hours(2);
    static constexpr size_t kMostPerPlayer = 256;
    static constexpr size_t kMostRematches = 4096;
    static constexpr size_t kMostPerRematch = 128;

    /// The user has been with the others until now. Its own id among them is passed over.
    void Meet(const std::string& userId, const std::vector<std::string>& others, Company company, Duration now);
    /// As Meet, but only with those whom the user has met already: who leaves a room meets nobody new there.
    void MeetAgain(const std::string& userId, const std::vector<std::string>& others, Company company, Duration now);
    /// Whether the two have lately been together in this company or a closer one.
    bool HaveMet(const std::string& one, const std::string& other, Company company, Duration now) const;
    /// As if the two had never met: one has put the other out of its party.
    void Part(const std::string& one, const std::string& other);
    /// The players of a room that names `rematchRoom` as where they meet again after their match.
    void Promise(const std::string& rematchRoom, const std::vector<std::string>& players, Duration now);
    /// Whether both were lately among the players of a room that named this one for after its match.
    bool Promised(const std::string& rematchRoom, const std::string& one, const std::string& other, Duration now) const;
    /// Drops every meeting and promise older than kMemory.
    void Forget(Duration now);

private:
    /// When the pair was last together in each company, or in a closer one; a duration before the clock's start if
    /// never.
    using Meetings = std::array<Duration, 2>;
    struct Rematch {
        std::set<std::string> players;
        Duration promised;
    };

    void Note(const std::string& one, const std::string& other, Company company, Duration now);

    /// Under both of each pair's ids.
    std::map<std::string, std::map<std::string, Meetings>> met_;
    /// By the name of the room where they meet again.
    std::map<std::string, Rematch> rematches_;
};

}  // namespace fizzwick::server
