#pragma once

namespace fizzwick::server {

struct Routes;

/// Completing an account at each login, and a developer's ways to undo that.
void AddPlayerSetupRoutes(Routes& routes);

}  // namespace fizzwick::server
