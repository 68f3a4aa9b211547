#pragma once

namespace fizzwick {

class App;

/// Registers the gateway, the account screens and the integrations.
void InstallBackend(App& app);

}  // namespace fizzwick
