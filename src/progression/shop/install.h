#pragma once

namespace fizzwick {

class App;

/// The shop, the special offer and the counters of the currencies.
void InstallShop(App& app);

}  // namespace fizzwick
