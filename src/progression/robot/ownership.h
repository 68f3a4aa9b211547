#pragma once

// What the signed-in player may wear, by the inventory and the catalog.

#include <string_view>

#include "framework/records/body_slots.h"
#include "framework/records/bot_colors.h"

namespace fizzwick {

bool OwnsPart(BodySlots slot, std::string_view id);
bool OwnsAnyPart(BodySlots slot);
bool OwnsColor(const BotBaseColor& color);
bool OwnsColor(const BotEmissionColor& color);

/// Such a part or colour is shown only to those who own it.
bool IsPremium(std::string_view id);

}  // namespace fizzwick
