#pragma once

#include <optional>
#include <string>

#include "services/protocol/realtime/messages.h"
#include "services/protocol/realtime/transport.h"

namespace fizzwick::server {

/// One game's connection, as rooms and chat see it: who it is, and a way to answer.
class Peer {
public:
    /// With more than this still on its way to it, a peer has stalled.
    static constexpr size_t kMaxBacklog = 4 * 1024 * 1024;
    /// With more than this, a peer is spared what it can do without.
    static constexpr size_t kBusyBacklog = 512 * 1024;

    Peer(services::Listener& listener, services::ConnectionId id, std::string address = {})
        : listener_(listener), id_(id), address_(std::move(address)) {}
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    /// Proven by the token. Empty until the peer is admitted.
    const std::string& UserId() const { return userId_; }
    void Admit(std::string userId) { userId_ = std::move(userId); }
    /// The host that the connection comes from.
    const std::string& Address() const { return address_; }

    void Send(const services::ServerMessage& message, services::Delivery delivery = services::Delivery::Reliable);
    /// For a message that goes to many.
    void SendEncoded(ByteView message, services::Delivery delivery = services::Delivery::Reliable);
    bool Busy() const { return listener_.Backlog(id_) > kBusyBacklog; }

    /// Only marks the peer, so it is safe anywhere. Nothing more is read from it or sent to it, and it is removed
    /// before the server's update ends.
    void Drop(services::DisconnectReason reason);
    std::optional<services::DisconnectReason> Dropped() const { return dropped_; }

private:
    services::Listener& listener_;
    services::ConnectionId id_;
    std::string address_;
    std::string userId_;
    std::optional<services::DisconnectReason> dropped_;
};

/// What a service keeps for an admitted peer. Destroying it takes the peer out of the service.
class PeerSession {
public:
    PeerSession() = default;
    PeerSession(const PeerSession&) = delete;
    PeerSession& operator=(const PeerSession&) = delete;
    virtual ~PeerSession() = default;

    /// False for a message that has no business in this service.
    virtual bool Handle(services::ClientMessage& message) = 0;
};

}  // namespace fizzwick::server
