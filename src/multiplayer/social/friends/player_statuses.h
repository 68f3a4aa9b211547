#pragma once

#include <string>
#include <vector>

#include "base/lifetime.h"

namespace fizzwick {

class Component;

/// The last presence that the chat service reported of each player, for as long as the game runs.
class CachedPlayerStatuses {
public:
    struct CachedPlayerStatus {
        std::string userId;
        int status = 0;
    };

    /// Never reported counts as offline.
    bool IsPlayerOnline(const std::string& userId) const;
    bool ContainsPlayer(const std::string& userId) const;
    /// Callers ask ContainsPlayer first.
    void AddPlayer(const std::string& userId, int status);
    void UpdatePlayer(const std::string& userId, int status);

    /// Records a report: the table, and the friend's entry, or else PlayFabManager's statuses of those who are no
    /// friends yet. Tells whether a friend's entry changed.
    bool Record(const std::string& userId, int status, bool gotMessage, const std::string& message);

    /// Asks the chat service for the player's presence, and calls `success` one second later, when the answer is in.
    /// Meanwhile PotentialFriend() names the player.
    static void CheckOnlineStatusOfFriend(Component& host, const std::string& userId, Callback<> success);
    static std::string& PotentialFriend();

private:
    std::vector<CachedPlayerStatus> statuses_;
};

}  // namespace fizzwick
