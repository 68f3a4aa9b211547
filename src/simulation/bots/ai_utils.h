#pragma once

// How a bot picks a target and walks to it. All of these read the bot's own path search, and change only its BotData.

#include "simulation/types.h"

namespace fizzwick::Simulation::AIUtils {

/// Also lets go of Drop.
void MoveTowardsTarget(const Frame& f, VuzoraVad& bot);

/// The nearest that it can walk to, ghosts aside.
void FindTargetEnemy(const Frame& f, VuzoraVad& bot);

/// A random cell out of every flame's way and off the belts, more likely a far one. Without one, nothing changes.
void FindProtection(Frame& f, VuzoraVad& bot, int maxRange);

// Both look three cells around, and set the target's type even when they find none.
void FindPowerup(const Frame& f, VuzoraVad& bot);
/// The cell that touches the most crates, at least two steps away.
void FindDropSpot(const Frame& f, VuzoraVad& bot);

}  // namespace fizzwick::Simulation::AIUtils
