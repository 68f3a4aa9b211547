#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace fizzwick::server {

class Store;

/// Who is whose friend, as the store has it, for rooms and chat: they ask on their own thread, and never wait for the
/// database. Safe on any thread.
class FriendGraph {
public:
    /// Reads every friendship. Inside a transaction.
    void Load(Store& store);

    bool AreFriends(std::string_view one, std::string_view other) const;

    /// Both only once the store holds the change, so that a friendship that was undone is never believed.
    void Befriend(const std::string& one, const std::string& other);
    void Part(const std::string& one, const std::string& other);

private:
    using Pair = std::pair<std::string, std::string>;

    static Pair Ordered(std::string_view one, std::string_view other);

    mutable std::mutex mutex_;
    std::set<Pair, std::less<>> pairs_;
};

}  // namespace fizzwick::server
