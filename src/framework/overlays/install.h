#pragma once

namespace fizzwick {

class App;

/// Registers the components of the info box, the toasts, and the loading, waiting and video screens.
void InstallOverlays(App& app);

}  // namespace fizzwick
