/*
 * Remembers for a limited time which players were together and which were promised a rematch room.
 * Each meeting is written under both ids through Note, which keeps a time for each kind of
 * company. The queries check ages themselves, so their answers do not depend on when Forget last
 * ran; Forget and the size limits only keep the maps small.
 */
#include "server/rooms/acquaintances.h"

#include <algorithm>
#include <utility>

namespace fizzwick::server {
namespace {

constexpr Duration kNever = Duration::min();

Duration Latest(const std::array<Duration, 2>& meetings) {
    // Note writes the Group time at every meeting, so it is the latest of the two and is never
    // kNever in a stored pair.
    return meetings[static_cast<size_t>(Company::Group)];
}

}  // namespace

void Acquaintances::Meet(const std::string& userId, const std::vector<std::string>& others, Company company,
                         Duration now) {
    for (const std::string& other : others) {
        if (other == userId) continue;
        Note(userId, other, company, now);
        Note(other, userId, company, now);
    }
}

void Acquaintances::MeetAgain(const std::string& userId, const std::vector<std::string>& others, Company company,
                              Duration now) {
    const auto known = met_.find(userId);
    if (known == met_.end()) return;
    for (const std::string& other : others) {
        // The user's own id needs no check here, because Meet never stores it under itself.
        if (!known->second.contains(other)) continue;
        Note(userId, other, company, now);
        Note(other, userId, company, now);
    }
}

bool Acquaintances::HaveMet(const std::string& one, const std::string& other, Company company, Duration now) const {
    const auto known = met_.find(one);
    if (known == met_.end()) return false;
    const auto meetings = known->second.find(other);
    if (meetings == known->second.end()) return false;
    const Duration last = meetings->second[static_cast<size_t>(company)];
    // kNever is tested first because subtracting the lowest duration could overflow.
    return last != kNever && now - last <= kMemory;
}

void Acquaintances::Part(const std::string& one, const std::string& other) {
    for (const auto& [from, to] : {std::pair(&one, &other), std::pair(&other, &one)}) {
        const auto known = met_.find(*from);
        if (known == met_.end()) continue;
        known->second.erase(*to);
        // Players with nobody left are dropped, so that met_ holds no empty entries.
        if (known->second.empty()) met_.erase(known);
    }
}

void Acquaintances::Promise(const std::string& rematchRoom, const std::vector<std::string>& players, Duration now) {
    // A second promise for the same room renews its time and adds to its players, up to the limit.
    Rematch& rematch = rematches_[rematchRoom];
    rematch.promised = now;
    for (const std::string& player : players) {
        if (rematch.players.size() < kMostPerRematch) rematch.players.insert(player);
    }
    if (rematches_.size() > kMostRematches) {
        rematches_.erase(
            std::ranges::min_element(rematches_, {}, [](const auto& entry) { return entry.second.promised; }));
    }
}

bool Acquaintances::Promised(const std::string& rematchRoom, const std::string& one, const std::string& other,
                             Duration now) const {
    const auto rematch = rematches_.find(rematchRoom);
    return rematch != rematches_.end() && now - rematch->second.promised <= kMemory &&
           rematch->second.players.contains(one) && rematch->second.players.contains(other);
}

void Acquaintances::Forget(Duration now) {
    for (auto entry = met_.begin(); entry != met_.end();) {
        // A pair stays while its Group time is recent, even if its Party time has run out.
        // Together in a party at hour 0 and in a group at hour 2, they are kept at hour 3, but
        // HaveMet then denies the party.
        std::erase_if(entry->second, [&](const auto& pair) { return now - Latest(pair.second) > kMemory; });
        entry = entry->second.empty() ? met_.erase(entry) : std::next(entry);
    }
    std::erase_if(rematches_, [&](const auto& entry) { return now - entry.second.promised > kMemory; });
}

void Acquaintances::Note(const std::string& one, const std::string& other, Company company, Duration now) {
    std::map<std::string, Meetings>& known = met_[one];
    const auto [meetings, added] = known.try_emplace(other);
    if (added) meetings->second.fill(kNever);
    // A party meeting sets both times and a group meeting only the first, so having met in a party
    // also answers for a group.
    for (size_t closeness = 0; closeness <= static_cast<size_t>(company); ++closeness)
        meetings->second[closeness] = now;
    // One who goes from room to room forgets the earliest first.
    if (known.size() > kMostPerPlayer) {
        known.erase(std::ranges::min_element(known, {}, [](const auto& pair) { return Latest(pair.second); }));
    }
}

}  // namespace fizzwick::server
