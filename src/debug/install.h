#pragma once

namespace fizzwick {

class App;

/// Registers the debug tools' components in every build, so that every scene loads whatever it carries. Only a
/// development build gets their screens and scenes: it reads assets/debug/ as a second assets folder, whose
/// screens/ join the menu scene's layers and whose scenes/ can be opened with --scene.
void InstallDebugTools(App& app);

}  // namespace fizzwick
