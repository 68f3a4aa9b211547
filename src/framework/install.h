#pragma once

namespace fizzwick {

class App;

/// Registers the framework's components.
void InstallFramework(App& app);

}  // namespace fizzwick
