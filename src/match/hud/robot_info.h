#pragma once

// What the HUD and the result screens say about a robot of the running match.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/render.h"
#include "simulation/frame.h"

namespace fizzwick {

/// Null for a bot, also where a spectator has its slot.
const Simulation::RuntimePlayer* HumanRecordOf(const Simulation::Frame& frame, lockstep::PlayerRef player);

/// The human's, or else the bot record of that slot.
const Simulation::RuntimePlayer& RecordOf(const Simulation::Frame& frame, lockstep::PlayerRef player);

/// The player's name, or the bot's.
std::string NameOf(const Simulation::Frame& frame, const Simulation::VuzoraVad& robot);

/// Of the robots that are steered on this device, the last in the frame's order. Null without any.
const Simulation::VuzoraVad* LastLocalRobot(const Simulation::Frame& frame);

/// Best first: by wins, then by the frames survived, then by kills, and then the higher player index.
std::vector<const Simulation::VuzoraVad*> Standings(const Simulation::Frame& frame,
                                                    const Simulation::PlayerScoreContainer& scores);

/// That of the look's body, or else the base colour with the record's index. None for an index that has no colour.
std::optional<Color> BodyColorOf(const Simulation::RuntimePlayer& record);

/// That of the empty slot for an unknown GUID.
Sprite AbilityIcon(std::string_view guid);

/// How far the slot has recharged, from 0 to 1. None for an ability without upgrade rows. `caller` is for the log.
std::optional<float> CooldownFill(const Simulation::Frame& frame, const Simulation::AbilityContainer& slot,
                                  const Simulation::RuntimePlayer& record, std::string_view caller);

}  // namespace fizzwick
