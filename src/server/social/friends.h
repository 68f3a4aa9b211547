#pragma once

namespace fizzwick::server {

struct Routes;

/// Friends and friend requests.
void AddFriendRoutes(Routes& routes);

}  // namespace fizzwick::server
