#pragma once

namespace fizzwick::server {

struct Routes;

/// The daily quests. Their progress is read from the lifetime counts that the game sends.
void AddQuestRoutes(Routes& routes);

}  // namespace fizzwick::server
