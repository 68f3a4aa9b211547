/*
 * Finds a player's entry for an ability by linear search, where the first match wins; the pointer
 * lasts only until the AbilityData vector reallocates or is replaced.
 */
#include "services/protocol/backend/progression_records.h"

#include <algorithm>

namespace fizzwick::services {

AbilityData* PlayerProgress::GetAbilityData(std::string_view guid) {
    return const_cast<services::AbilityData*>(std::as_const(*this).GetAbilityData(guid));
}

const AbilityData* PlayerProgress::GetAbilityData(std::string_view guid) const {
    const auto found = std::ranges::find(AbilityData, guid, &services::AbilityData::Guid);
    return found == AbilityData.end() ? nullptr : &*found;
}

}  // namespace fizzwick::services
