#pragma once

// The transport over the network: ENet, on UDP and IPv4. It keeps real time, and each object belongs to one thread.

#include <chrono>
#include <memory>
#include <string>

#include "services/protocol/realtime/transport.h"

namespace fizzwick::services {

struct EnetOptions {
    /// How long the other end may stay silent. The loss is noticed after up to twice that.
    std::chrono::milliseconds timeout{8000};
    std::chrono::milliseconds connectTimeout{3000};
    size_t maxConnections = 2048;
    /// A game makes two. Not applied on loopback, where everybody has the same address.
    size_t maxConnectionsPerAddress = 128;
    /// Connections whose handshake is under way, in all and from one address, loopback too. Beyond these a new one
    /// takes the place of the oldest, so that a flood of handshakes that never finish keeps out nobody who finishes
    /// theirs; and none is waited for longer than the timeout.
    size_t maxHalfOpen = 256;
    size_t maxHalfOpenPerAddress = 32;
    /// How many places of others, or its own, one address may take over in a tenth of a second. An address with
    /// nothing under way always finds a place, so that a few addresses that begin handshakes as fast as they can keep
    /// out nobody who comes to finish one.
    size_t maxTakeOversPerSweep = 8;
    std::chrono::milliseconds halfOpenTimeout{3000};
};

class EnetListener final : public Listener {
public:
    /// Port 0 takes a free one. Throws Error if the address is unknown or the port is busy.
    EnetListener(const std::string& host, uint16_t port, const EnetOptions& options = {});
    ~EnetListener() override;

    uint16_t Port() const;

    std::vector<TransportEvent> Receive() override;
    void Send(ConnectionId connection, ByteView message, Delivery delivery) override;
    void Flush() override;
    void Close(ConnectionId connection, DisconnectReason reason) override;
    size_t Backlog(ConnectionId connection) const override;

private:
    struct State;

    std::unique_ptr<State> state_;
};

class EnetDialer final : public Dialer {
public:
    EnetDialer(std::string host, uint16_t port, const EnetOptions& options = {})
        : host_(std::move(host)), port_(port), options_(options) {}

    std::unique_ptr<Connection> Dial() override;

private:
    std::string host_;
    uint16_t port_;
    EnetOptions options_;
};

}  // namespace fizzwick::services
