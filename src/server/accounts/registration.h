#pragma once

namespace fizzwick::server {

struct Routes;

/// Accounts with an e-mail address and a password: registering, signing in and recovery.
void AddRegistrationRoutes(Routes& routes);

}  // namespace fizzwick::server
