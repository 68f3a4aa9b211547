#pragma once

namespace fizzwick {

class App;

/// The players' hands: action sets, the sampler, touch controls, hotkeys and navigation.
void InstallMatchInput(App& app);

}  // namespace fizzwick
