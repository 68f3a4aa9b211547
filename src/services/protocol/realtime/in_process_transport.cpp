/*
 * Links a game and a server in one process through pairs of queues whose entries carry the time
 * they fall due. Dial puts a pipe into the listener's map and an Opened event on the lane to the
 * server. Receive answers that with an Opened of its own, and once the game has polled it, its
 * Send takes effect. Connection and map share the pipe, so either end may let go first. Nothing
 * runs by itself: events move when Receive or Poll is called.
 */
#include "services/protocol/realtime/in_process_transport.h"

#include <deque>
#include <utility>

namespace fizzwick::services {

// Shared by a dialer and its pipes, so a new delay applies to whatever they send next. Due times
// already stamped stay as they are.
struct InProcessRoute {
    Duration Now() const { return clock.Elapsed(); }
    Duration Arrival() const { return Now() + delay; }

    const Clock& clock;
    Duration delay{};
};

namespace {

using Kind = TransportEvent::Kind;

/// One direction of a pipe. Events leave in the order in which they came, and none follows Closed.
class Lane {
public:
    void Push(TransportEvent event, Duration due) {
        if (closed_) return;
        closed_ = event.kind == Kind::Closed;
        bytes_ += event.message.size();
        queue_.emplace_back(due, std::move(event));
    }

    /// Loses the messages under way and closes.
    void Break(DisconnectReason reason, Duration due) {
        if (closed_) return;
        // An Opened under way survives, so the other end still sees it before the Closed.
        std::erase_if(queue_, [](const auto& entry) { return entry.second.kind == Kind::Message; });
        bytes_ = 0;
        Push({.kind = Kind::Closed, .reason = reason}, due);
    }

    std::optional<TransportEvent> Pop(Duration now) {
        // Only the front is looked at, so a shorter delay lets nothing overtake: with one event
        // due at 100 and the next at 30, both wait until 100.
        if (queue_.empty() || queue_.front().first > now) return std::nullopt;
        TransportEvent event = std::move(queue_.front().second);
        queue_.pop_front();
        bytes_ -= event.message.size();
        return event;
    }

    size_t QueuedBytes() const { return bytes_; }

private:
    std::deque<std::pair<Duration, TransportEvent>> queue_;
    size_t bytes_ = 0;
    bool closed_ = false;
};

}  // namespace

struct InProcessPipe {
    std::shared_ptr<const InProcessRoute> route;
    Lane toServer;
    Lane toClient;
};

namespace {

class InProcessConnection final : public Connection {
public:
    explicit InProcessConnection(std::shared_ptr<InProcessPipe> pipe) : pipe_(std::move(pipe)) {}

    ~InProcessConnection() override {
        pipe_->toServer.Push({.kind = Kind::Closed, .reason = DisconnectReason::ClosedByClient},
                             pipe_->route->Arrival());
    }

    std::optional<TransportEvent> Poll() override {
        auto event = pipe_->toClient.Pop(pipe_->route->Now());
        // With a delay of 50, a dial at 0 reaches the server at 50 and, if Receive runs then, the
        // game at 100. Until that poll, Send drops its messages.
        if (event) open_ = event->kind != Kind::Closed;
        return event;
    }

    void Send(ByteView message, Delivery /*delivery*/) override {
        if (open_) pipe_->toServer.Push({.message = ToBytes(message)}, pipe_->route->Arrival());
    }

private:
    std::shared_ptr<InProcessPipe> pipe_;
    bool open_ = false;
};

}  // namespace

InProcessListener::InProcessListener(const Clock& clock) : clock_(clock) {}

InProcessListener::~InProcessListener() {
    StopListening();
}

void InProcessListener::StopListening() {
    pipes_->listening = false;
    while (!pipes_->open.empty()) Close(pipes_->open.begin()->first, DisconnectReason::ServerStopped);
}

std::vector<TransportEvent> InProcessListener::Receive() {
    std::vector<TransportEvent> events;
    for (const auto& [id, pipe] : pipes_->open) {
        while (auto event = pipe->toServer.Pop(clock_.Elapsed())) {
            if (event->kind == Kind::Opened) pipe->toClient.Push({.kind = Kind::Opened}, pipe->route->Arrival());
            event->connection = id;
            events.push_back(std::move(*event));
        }
    }
    // Erasing waits until here, since doing it inside the loop above would invalidate the iterator
    // in use.
    for (const TransportEvent& event : events) {
        if (event.kind == Kind::Closed) pipes_->open.erase(event.connection);
    }
    return events;
}

void InProcessListener::Send(ConnectionId connection, ByteView message, Delivery /*delivery*/) {
    const auto found = pipes_->open.find(connection);
    if (found == pipes_->open.end()) return;
    InProcessPipe& pipe = *found->second;
    pipe.toClient.Push({.message = ToBytes(message)}, pipe.route->Arrival());
}

void InProcessListener::Close(ConnectionId connection, DisconnectReason reason) {
    // Once out of the map, the pipe is no longer read by Receive, so the game's own Closed is
    // never reported. The extracted node keeps the pipe alive for Break.
    const auto closed = pipes_->open.extract(connection);
    if (closed) closed.mapped()->toClient.Break(reason, closed.mapped()->route->Arrival());
}

size_t InProcessListener::Backlog(ConnectionId connection) const {
    const auto found = pipes_->open.find(connection);
    return found == pipes_->open.end() ? 0 : found->second->toClient.QueuedBytes();
}

InProcessDialer::InProcessDialer(InProcessListener& listener)
    : listener_(listener.pipes_), route_(std::make_shared<InProcessRoute>(InProcessRoute{listener.clock_})) {}

std::unique_ptr<Connection> InProcessDialer::Dial() {
    auto pipe = std::make_shared<InProcessPipe>();
    pipe->route = route_;
    if (const auto pipes = listener_.lock(); pipes && pipes->listening && !cut_) {
        pipe->toServer.Push({.kind = Kind::Opened}, route_->Arrival());
        pipes->open.emplace(++pipes->lastId, pipe);
        // Forgets pipes that both ends have let go, so that redialling does not grow the list
        // without end.
        std::erase_if(dialled_, [](const auto& earlier) { return earlier.expired(); });
        dialled_.push_back(pipe);
    } else {
        // The caller still gets a connection, whose only event is this Closed.
        pipe->toClient.Break(DisconnectReason::Unreachable, route_->Arrival());
    }
    return std::make_unique<InProcessConnection>(std::move(pipe));
}

void InProcessDialer::SetDelay(Duration oneWay) {
    route_->delay = oneWay;
}

void InProcessDialer::Cut(Duration serverNoticesAfter) {
    cut_ = true;
    // Empties the list, so a later Cut touches only newer pipes. The listener's map keeps its
    // entries until Receive pops their Closed or Close removes them.
    for (const auto& dialled : std::exchange(dialled_, {})) {
        const auto pipe = dialled.lock();
        if (!pipe) continue;
        pipe->toClient.Break(DisconnectReason::LinkLost, route_->Now());
        pipe->toServer.Break(DisconnectReason::LinkLost, route_->Now() + serverNoticesAfter);
    }
}

}  // namespace fizzwick::services
