#pragma once

namespace fizzwick {

class App;

/// Runs animators, clip players, timelines and tweens in Phase::Animate. See docs/animation.md.
void InstallAnimation(App& app);

}  // namespace fizzwick
