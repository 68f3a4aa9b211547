#pragma once

#include <map>
#include <mutex>
#include <string>

#include "base/crypto.h"

namespace fizzwick::server {

/// The match that each player last joined, as the relay saw it. It tells a return to a match from a new one. Safe on
/// any thread.
class CurrentMatches {
public:
    void Join(std::string_view playerId, uint64_t matchSerial) {
        const std::lock_guard lock(mutex_);
        matchByPlayer_[std::string(playerId)] = run_ + std::to_string(matchSerial);
    }

    /// A name that no other match ever has. Empty for a player who has joined none since the server started.
    std::string Of(const std::string& playerId) const {
        const std::lock_guard lock(mutex_);
        const auto found = matchByPlayer_.find(playerId);
        return found == matchByPlayer_.end() ? std::string() : found->second;
    }

private:
    const std::string run_ = RandomToken(8);
    mutable std::mutex mutex_;
    std::map<std::string, std::string> matchByPlayer_;
};

}  // namespace fizzwick::server
