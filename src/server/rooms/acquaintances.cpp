#include "server/rooms/acquaintances.h"

#include <algorithm>

namespace fizzwick::server {

void Acquaintances::Meet(const std::string& userId, const std::vector<std::string>& others, Duration now) {
    for (const std::string& other : others) {
        if (other == userId) continue;
        Note(userId, other, now);
        Note(other, userId, now);
    }
}

bool Acquaintances::HaveMet(const std::string& one, const std::string& other, Duration now) const {
    const auto known = met_.find(one);
    if (known == met_.end()) return false;
    const auto meeting = known->second.find(other);
    return meeting != known->second.end() && now - meeting->second <= kMemory;
}

void Acquaintances::Forget(Duration now) {
    for (auto entry = met_.begin(); entry != met_.end();) {
        std::erase_if(entry->second, [&](const auto& meeting) { return now - meeting.second > kMemory; });
        entry = entry->second.empty() ? met_.erase(entry) : std::next(entry);
    }
}

void Acquaintances::Note(const std::string& one, const std::string& other, Duration now) {
    std::map<std::string, Duration>& known = met_[one];
    known[other] = now;
    // One who goes from room to room forgets the earliest first.
    if (known.size() > kMostPerPlayer) {
        known.erase(std::ranges::min_element(known, {}, [](const auto& meeting) { return meeting.second; }));
    }
}

}  // namespace fizzwick::server
