#pragma once

namespace fizzwick::server {

struct Routes;

/// Title data, news, the players' own keys and their badges.
void AddDataRoutes(Routes& routes);

}  // namespace fizzwick::server
