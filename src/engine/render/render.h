#pragma once

namespace fizzwick {

class App;

/// Registers the components of docs/rendering.md, and moves cameras, particles and trails in `Phase::Present`.
void InstallRender(App& app);

}  // namespace fizzwick
