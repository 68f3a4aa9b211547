#pragma once

namespace fizzwick {

class App;

/// From now on, tells the player what went wrong with their files (`Host::TakeFileProblems`), a box for each, once the
/// screens are up, the terms are accepted and no other box is open.
void TellFileProblems(App& app);

}  // namespace fizzwick
