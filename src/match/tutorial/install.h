#pragma once

namespace fizzwick {

class App;

/// The cinematic and the interactive tutorial.
void InstallTutorials(App& app);

}  // namespace fizzwick
