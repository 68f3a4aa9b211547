#pragma once

// The transport to a server in the same process: the same messages, no port, and time from a Clock. Both ends belong
// to one thread.

#include <map>
#include <memory>
#include <vector>

#include "base/clock.h"
#include "services/protocol/realtime/transport.h"

namespace fizzwick::services {

struct InProcessPipe;
struct InProcessRoute;

class InProcessListener final : public Listener {
public:
    explicit InProcessListener(const Clock& clock);
    ~InProcessListener() override;
    InProcessListener(const InProcessListener&) = delete;
    InProcessListener& operator=(const InProcessListener&) = delete;

    std::vector<TransportEvent> Receive() override;
    void Send(ConnectionId connection, ByteView message, Delivery delivery) override;
    void Flush() override {}
    void Close(ConnectionId connection, DisconnectReason reason) override;
    size_t Backlog(ConnectionId connection) const override;

    /// Closes every connection as a server that stops does, and makes new ones fail as unreachable until Listen.
    void StopListening();
    void Listen() { pipes_->listening = true; }

private:
    friend class InProcessDialer;

    struct Pipes {
        std::map<ConnectionId, std::shared_ptr<InProcessPipe>> open;
        ConnectionId lastId = 0;
        bool listening = true;
    };

    const Clock& clock_;
    std::shared_ptr<Pipes> pipes_ = std::make_shared<Pipes>();
};

/// One game's link, which tests can slow down and cut. It may outlive the listener, but not its clock.
class InProcessDialer final : public Dialer {
public:
    explicit InProcessDialer(InProcessListener& listener);

    std::unique_ptr<Connection> Dial() override;

    /// How long a message takes in each direction: half the round trip.
    void SetDelay(Duration oneWay);

    /// Loses what is under way and every open connection, and makes new ones fail until Restore. The game notices at
    /// once, the server after `serverNoticesAfter`.
    void Cut(Duration serverNoticesAfter = {});
    void Restore() { cut_ = false; }

private:
    std::weak_ptr<InProcessListener::Pipes> listener_;
    std::shared_ptr<InProcessRoute> route_;
    std::vector<std::weak_ptr<InProcessPipe>> dialled_;
    bool cut_ = false;
};

}  // namespace fizzwick::services
