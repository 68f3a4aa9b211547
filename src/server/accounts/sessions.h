#pragma once

// Session tickets. Each of these runs inside a transaction.

#include "server/backend/world.h"
#include "services/protocol/backend/account_requests.h"

namespace fizzwick::server {

/// How long a ticket lasts without being used.
constexpr std::chrono::seconds kSessionLifetime = std::chrono::days(7);

/// `identityHash` is the identity that signed in, which the session may later unlink.
services::LoginResult OpenSession(World& world, const std::string& playerId,
                                  const std::optional<std::string>& identityHash = {});

/// The id of the ticket's player. Throws a Refusal for a ticket that is unknown or has expired.
std::string Authenticate(World& world, std::string_view ticket);

/// Refuses a request that is meant for another game. It may leave the title id out.
void ExpectTitle(const World& world, std::string_view titleId);

}  // namespace fizzwick::server
