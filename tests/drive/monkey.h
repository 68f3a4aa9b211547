#pragma once

#include <cstdint>

namespace fizzwick {

class Driver;

/// Presses whatever can be pressed, the least tried first, and starts the game again when that quits it. The same seed
/// does the same things. Throws an Error, with its last steps, at an error in the log or on a screen with no way out.
void RunMonkey(Driver& driver, uint32_t seed, int steps);

}  // namespace fizzwick
