/*
 * Answers who is friends with whom from a set in memory, which holds a friendship once, with the
 * lesser id first. Lookups and changes put their pair in that order before they take the mutex, so
 * the lock covers little more than the set operation.
 */
#include "server/social/friend_graph.h"

#include "server/store/store.h"

namespace fizzwick::server {

void FriendGraph::Load(Store& store) {
    std::set<Pair, std::less<>> pairs;
    // The table has a row for each direction; the condition picks one of the two.
    for (const Row& row : store.Query("SELECT player, friend FROM friends WHERE player < friend")) {
        pairs.insert(Ordered(row.Text(0), row.Text(1)));
    }
    const std::lock_guard lock(mutex_);
    pairs_ = std::move(pairs);
}

bool FriendGraph::AreFriends(std::string_view one, std::string_view other) const {
    const Pair pair = Ordered(one, other);
    const std::lock_guard lock(mutex_);
    return pairs_.contains(pair);
}

void FriendGraph::Befriend(const std::string& one, const std::string& other) {
    Pair pair = Ordered(one, other);
    const std::lock_guard lock(mutex_);
    pairs_.insert(std::move(pair));
}

void FriendGraph::Part(const std::string& one, const std::string& other) {
    const Pair pair = Ordered(one, other);
    const std::lock_guard lock(mutex_);
    pairs_.erase(pair);
}

FriendGraph::Pair FriendGraph::Ordered(std::string_view one, std::string_view other) {
    // ("b", "a") and ("a", "b") both become ("a", "b").
    return one < other ? Pair(one, other) : Pair(other, one);
}

}  // namespace fizzwick::server
