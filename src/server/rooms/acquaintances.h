#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/clock.h"

namespace fizzwick::server {

/// Who has lately been in a room with whom: the party that goes on to a match together, the players of a match who
/// meet again for a rematch. A player holds places only for its friends and for these.
class Acquaintances {
public:
    static constexpr Duration kMemory = std::chrono::hours(2);
    static constexpr size_t kMostPerPlayer = 256;

    /// The user has been with the others until now. Its own id among them is passed over.
    void Meet(const std::string& userId, const std::vector<std::string>& others, Duration now);
    bool HaveMet(const std::string& one, const std::string& other, Duration now) const;
    /// Drops every meeting older than kMemory.
    void Forget(Duration now);

private:
    void Note(const std::string& one, const std::string& other, Duration now);

    /// When each pair was last together, under both of its ids.
    std::map<std::string, std::map<std::string, Duration>> met_;
};

}  // namespace fizzwick::server
