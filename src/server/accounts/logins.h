#pragma once

namespace fizzwick::server {

struct Routes;

/// Signing in with a device's identity, and moving identities between accounts.
void AddLoginRoutes(Routes& routes);

}  // namespace fizzwick::server
