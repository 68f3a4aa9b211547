#pragma once

namespace fizzwick {

class App;

/// Registers the engine's component types and hooks its areas into the frame. Call it once, on a new App.
void InstallEngine(App& app);

}  // namespace fizzwick
