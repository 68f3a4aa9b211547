#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "base/clock.h"

namespace fizzwick::server {

/// The short-lived tokens with which a signed-in player enters rooms and chat, so that the session ticket never leaves
/// the backend's connection. Safe on any thread, and never waits for the database.
class AccessTokens {
public:
    static constexpr std::chrono::seconds kLifetime{60};

    explicit AccessTokens(const Clock& clock) : clock_(clock) {}

    std::string Issue(std::string playerId);

    /// The player that the token was issued to. A token is good once: whoever overhears it is too late.
    std::optional<std::string> Redeem(std::string_view token);

private:
    void DropExpired();

    const Clock& clock_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::string> playerByHash_;
    std::deque<std::pair<Duration, std::string>> hashByExpiry_;
};

}  // namespace fizzwick::server
