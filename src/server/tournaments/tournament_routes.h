#pragma once

namespace fizzwick::server {

struct Routes;

/// Users, and everything that only reads.
void AddTournamentQueryRoutes(Routes& routes);

/// Signing up, and parties.
void AddTournamentSignUpRoutes(Routes& routes);

/// Checking in, results and replays.
void AddTournamentGameRoutes(Routes& routes);

/// A user's hash is its id plus this, so that it has four digits or more.
constexpr int kFirstNickHash = 1000;

}  // namespace fizzwick::server
