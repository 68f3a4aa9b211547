#pragma once

namespace fizzwick::server {

struct Routes;

/// The catalog, the inventory and the three steps of a purchase.
void AddShopRoutes(Routes& routes);

}  // namespace fizzwick::server
