#pragma once

// Presence and private messages among the games of one version. An account may be connected more than once: its newest
// connection gives its status, and all of them get its messages. A player's presence, with its status message, reaches
// only its friends and its own connections; anybody may follow anybody, but hears nothing until they are friends.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "server/gateway/peer.h"
#include "server/gateway/realtime_server.h"

namespace fizzwick::server {

class ChatService {
public:
    /// Whatever is delivered is `heard` first, with its sender filled in.
    explicit ChatService(FriendCheck areFriends, std::function<void(const services::PrivateMessage&)> heard = {})
        : areFriends_(std::move(areFriends)), heard_(std::move(heard)) {}

    /// The session must not outlive the service or the peer.
    std::unique_ptr<PeerSession> Admit(Peer& peer, const std::string& gameVersion,
                                       const services::to_server::ForChat& hello);

private:
    class Chatter;

    /// A game version and a user id.
    using Address = std::pair<std::string, std::string>;

    /// Exists while the user is connected or followed.
    struct User {
        /// Oldest first.
        std::vector<Chatter*> connections;
        std::set<Chatter*> followers;
    };

    void Connect(Chatter& chatter);
    void Disconnect(Chatter& chatter);
    bool MayWatch(const Chatter& follower, const std::string& userId) const;
    void Follow(Chatter& chatter, const std::string& userId);
    void Unfollow(Chatter& chatter, const std::string& userId);
    void Deliver(Chatter& sender, services::PrivateMessage message);
    services::Presence PresenceOf(const Address& address) const;
    void ForgetIfUnused(const Address& address);

    FriendCheck areFriends_;
    std::function<void(const services::PrivateMessage&)> heard_;
    std::map<Address, User> users_;
};

}  // namespace fizzwick::server
