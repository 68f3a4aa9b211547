#pragma once

#include <array>

namespace fizzwick {

/// Where a cosmetic item goes; its name is the item's class in the catalog. A Character has the first six.
enum class BodySlots { Head = 1, Body, Arms, Legs, Hat, Podium, Paint, Taunt, Dance };

inline constexpr std::array kCharacterSlots = {BodySlots::Head, BodySlots::Body, BodySlots::Arms,
                                               BodySlots::Legs, BodySlots::Hat,  BodySlots::Podium};

/// The slots that wear colours, in the order in which random ones are drawn.
inline constexpr std::array kPaintedSlots = {BodySlots::Body, BodySlots::Arms, BodySlots::Head, BodySlots::Legs,
                                             BodySlots::Hat};

}  // namespace fizzwick
