#pragma once

#include "simulation/frame.h"

namespace fizzwick::Simulation {

/// The bomber's level of an ability. One that it picked up without owning it works at level 1.
inline int AbilityLevel(const Frame& f, const VuzoraVad& man, int32_t RuntimePlayer::* level) {
    const RuntimePlayer* record = f.GetPlayerData(man.Player());
    return record ? std::max(record->*level, 1) : 1;
}

/// The first of `rows` for that level; all zero without one.
auto FirstRow(const auto& rows, int level) {
    using Row = std::ranges::range_value_t<decltype(rows)>;
    const auto found = std::ranges::find(rows, level, &Row::Level);
    return found == rows.end() ? Row{} : *found;
}

/// Where a level is listed twice, every ability but the ghost goes by the last row.
template <class Row>
Row LastRow(const std::vector<Row>& rows, int level) {
    return FirstRow(std::ranges::subrange(rows.rbegin(), rows.rend()), level);
}

}  // namespace fizzwick::Simulation
