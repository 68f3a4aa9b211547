#pragma once

namespace fizzwick::server {

struct Routes;

/// Opening boxes and other containers.
void AddLootRoutes(Routes& routes);

}  // namespace fizzwick::server
