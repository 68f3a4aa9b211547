#pragma once

namespace fizzwick {

class App;

/// The reconnect harness, which a development build opens from its network tools.
void InstallReconnectHarness(App& app);

}  // namespace fizzwick
