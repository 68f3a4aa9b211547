#pragma once

namespace fizzwick {

class App;

/// The session runner and what stands around it.
void InstallMatchSession(App& app);

}  // namespace fizzwick
