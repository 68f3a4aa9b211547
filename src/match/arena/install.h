#pragma once

namespace fizzwick {

class App;

/// Registers the components that show a match: the arena, the views of what moves in it, and the cameras.
void InstallArena(App& app);

}  // namespace fizzwick
