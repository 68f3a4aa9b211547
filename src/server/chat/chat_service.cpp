/*
 * Passes presence and private messages between connections by way of `users_`. A Chatter enters
 * itself there when constructed and takes itself out when destroyed; in between, Handle turns its
 * client's messages into Deliver, Follow or Unfollow. The entries hold bare pointers to Chatters,
 * so Disconnect has to remove them from followers and connections alike.
 */
#include "server/chat/chat_service.h"

namespace fizzwick::server {

using namespace services;

class ChatService::Chatter final : public PeerSession {
public:
    Chatter(ChatService& service, Peer& peer, std::string gameVersion, Presence presence)
        : peer(peer), gameVersion(std::move(gameVersion)), presence(std::move(presence)), service_(service) {
        // Comes last, as Connect reads the fields initialised above.
        service_.Connect(*this);
    }

    ~Chatter() override { service_.Disconnect(*this); }

    bool Handle(ClientMessage& message) override {
        if (auto* sent = std::get_if<PrivateMessage>(&message)) {
            if (!sent->WithinLimits()) return false;
            service_.Deliver(*this, std::move(*sent));
            return true;
        }
        const auto* request = std::get_if<to_server::Follow>(&message);
        if (!request) return false;
        const auto change = request->follow ? &ChatService::Follow : &ChatService::Unfollow;
        for (const std::string& userId : request->userIds) (service_.*change)(*this, userId);
        return true;
    }

    // Uses the chatter's own game version, so the same user id under another version is a
    // different address.
    Address AddressOf(const std::string& userId) const { return {gameVersion, userId}; }

    Peer& peer;
    const std::string gameVersion;
    const Presence presence;
    // Mirrors the `followers` sets in `users_`; Follow and Unfollow change both sides together.
    std::set<std::string> following;

private:
    ChatService& service_;
};

std::unique_ptr<PeerSession> ChatService::Admit(Peer& peer, const std::string& gameVersion,
                                                const to_server::ForChat& hello) {
    // Sent before the Chatter registers, so no other connection's news can precede it.
    peer.Send(to_client::Welcome{.userId = peer.UserId()});
    return std::make_unique<Chatter>(*this, peer, gameVersion,
                                     Presence{peer.UserId(), hello.status, hello.statusMessage});
}

void ChatService::Connect(Chatter& chatter) {
    User& user = users_[chatter.AddressOf(chatter.peer.UserId())];
    // The account's other connections are told too: it is how a game learns that another device has signed in.
    std::set<Chatter*> listeners;
    // A set, because a connection that follows its own account is in both lists but must hear
    // once.
    for (Chatter* follower : user.followers) {
        if (MayWatch(*follower, chatter.peer.UserId())) listeners.insert(follower);
    }
    listeners.insert(user.connections.begin(), user.connections.end());
    for (Chatter* listener : listeners) listener->peer.Send(chatter.presence);
    // Added after the sending, so the newcomer isn't sent its own presence. The back of the list
    // is the newest connection.
    user.connections.push_back(&chatter);
}

void ChatService::Disconnect(Chatter& chatter) {
    // The set is emptied first and a separate copy walked, since Unfollow erases from `following`
    // and would otherwise upset the loop. The account's own entry survives this, as its connection
    // is still listed.
    for (const std::string& userId : std::exchange(chatter.following, {})) Unfollow(chatter, userId);

    const Address address = chatter.AddressOf(chatter.peer.UserId());
    User& user = users_.at(address);
    const Presence before = PresenceOf(address);
    std::erase(user.connections, &chatter);
    // With connections A then B, losing B shows A's presence again, while losing A changes nothing
    // and sends nothing.
    if (const Presence after = PresenceOf(address); after != before) {
        for (Chatter* follower : user.followers) {
            if (MayWatch(*follower, address.second)) follower->peer.Send(after);
        }
    }
    // May erase the entry that `user` refers to, so it has to be the last step.
    ForgetIfUnused(address);
}

void ChatService::Follow(Chatter& chatter, const std::string& userId) {
    // Ids may come from other players, so a bad one is ignored rather than held against the asker.
    if (userId.size() > kMaxNameSize) return;
    // At the limit a repeated id still passes, and has its presence sent again.
    if (chatter.following.size() >= kMaxChatFriends && !chatter.following.contains(userId)) return;
    const Address address = chatter.AddressOf(userId);
    chatter.following.insert(userId);
    // Creates the entry even for a user who isn't connected, so a later Connect finds this
    // follower.
    users_[address].followers.insert(&chatter);
    if (MayWatch(chatter, userId)) chatter.peer.Send(PresenceOf(address));
}

// Asked at every change, so that a friendship that ends stops the news, and one that begins starts it.
bool ChatService::MayWatch(const Chatter& follower, const std::string& userId) const {
    return follower.peer.UserId() == userId || areFriends_(follower.peer.UserId(), userId);
}

void ChatService::Unfollow(Chatter& chatter, const std::string& userId) {
    const Address address = chatter.AddressOf(userId);
    const auto user = users_.find(address);
    if (user == users_.end()) return;
    chatter.following.erase(userId);
    user->second.followers.erase(&chatter);
    ForgetIfUnused(address);
}

void ChatService::Deliver(Chatter& sender, PrivateMessage message) {
    message.sender = sender.peer.UserId();
    if (heard_) heard_(message);
    // Looked up before the message is moved from below, which would leave `recipient` unusable.
    const auto recipient = users_.find(sender.AddressOf(message.recipient));
    const Bytes bytes = EncodeServerMessage(std::move(message));
    // The sender gets its copy even when the recipient has no entry.
    sender.peer.SendEncoded(bytes);
    if (recipient == users_.end()) return;
    for (Chatter* connection : recipient->second.connections) {
        // Anybody can write to anybody, so a busy recipient loses the message rather than its connection.
        if (connection != &sender && !connection->peer.Busy()) connection->peer.SendEncoded(bytes);
    }
}

// The address must have an entry, or `at` throws. Without connections, the presence carries only
// the user id.
Presence ChatService::PresenceOf(const Address& address) const {
    const User& user = users_.at(address);
    return user.connections.empty() ? Presence{.userId = address.second} : user.connections.back()->presence;
}

void ChatService::ForgetIfUnused(const Address& address) {
    const User& user = users_.at(address);
    if (user.connections.empty() && user.followers.empty()) users_.erase(address);
}

}  // namespace fizzwick::server
