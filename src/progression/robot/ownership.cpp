#include "progression/robot/ownership.h"

namespace fizzwick {

// TODO(backend): read PlayFabManager's Inventory and AllItems.

bool OwnsPart(BodySlots, std::string_view) {
    return false;
}

bool OwnsAnyPart(BodySlots) {
    return false;
}

bool OwnsColor(const BotBaseColor&) {
    return false;
}

bool OwnsColor(const BotEmissionColor&) {
    return false;
}

bool IsPremium(std::string_view) {
    return false;
}

}  // namespace fizzwick
