#pragma once

namespace fizzwick {

class App;

/// Lets the framework ask the gateway about the signed-in account.
void ProvideGatewayAccount(App& app);

}  // namespace fizzwick
