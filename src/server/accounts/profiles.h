#pragma once

namespace fizzwick::server {

struct Routes;

/// Names, contact details and tags.
void AddProfileRoutes(Routes& routes);

}  // namespace fizzwick::server
