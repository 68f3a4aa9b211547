#pragma once

namespace fizzwick::server {

struct Routes;

/// What a finished match earns, and what leaving a ranked one costs.
void AddMatchReportRoutes(Routes& routes);

}  // namespace fizzwick::server
