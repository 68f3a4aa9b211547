#pragma once

#include <random>

#include "base/clock.h"
#include "server/accounts/access_tokens.h"
#include "server/accounts/address_quota.h"
#include "server/accounts/later_work.h"
#include "server/accounts/login_throttle.h"
#include "server/accounts/password_hasher.h"
#include "server/backend/current_matches.h"
#include "server/backend/match_records.h"
#include "server/content/content.h"
#include "server/server_options.h"
#include "server/social/friend_graph.h"
#include "server/store/store.h"

namespace fizzwick::server {

class MatchReplays;

/// What all requests share. Any thread may use it; `store` and `random` only inside `store.Transact`.
struct World {
    World(ServerOptions serverOptions, const Clock& serverClock);
    ~World();

    UnixTime Now() const;

    /// An index drawn in proportion to the weights, of which at least one is above 0.
    size_t Draw(const std::vector<double>& weights);

    const ServerOptions options;
    const Clock& clock;
    // Before the store, so that faulty content leaves the data folder untouched.
    const Content content;
    Store store;
    std::mt19937_64 random;
    AccessTokens accessTokens;
    LoginThrottle loginThrottle;
    AddressQuota newAccounts;
    AddressQuota registrations;
    PasswordHasher passwords;
    /// For what must not show in how long an answer takes. After the store, which its work uses.
    LaterWork later{256};
    CurrentMatches currentMatches;
    FriendGraph friends;
    MatchRecords matchRecords{clock};
    /// Only on a shared server.
    std::unique_ptr<MatchReplays> replays;
};

}  // namespace fizzwick::server
