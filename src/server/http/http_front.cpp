#include "server/http/http_front.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <span>
#include <unordered_map>

#include "base/broken_pipe.h"
#include "base/log.h"
#include "server/http/http_api.h"

namespace fizzwick::server {
namespace {

using namespace std::chrono_literals;
using SteadyTime = std::chrono::steady_clock::time_point;

// What is read of a request that never ends, before it is answered as it stands.
constexpr size_t kMaxInputBytes = kMaxHeaderBytes + services::kMaxRequestBytes;
// After the last answer, the time for the client to take it and hang up.
constexpr auto kLinger = 500ms;

}  // namespace

struct HttpFront::Connection {
    enum class Phase { Reading, Answering, Writing, Lingering };

    explicit Connection(Visitor from) : visitor(std::move(from)) {}

    int Handle() const { return visitor.socket.Handle(); }

    Visitor visitor;
    std::unique_ptr<SSL, decltype(&SSL_free)> tls{nullptr, SSL_free};
    Phase phase = Phase::Reading;
    uint32_t events = 0;
    /// When it began to wait for its next request, or for its client to take its answer. What has waited longest makes
    /// room first.
    SteadyTime waitingSince;
    /// Its client has stopped taking its answer.
    bool stalled = false;
    /// To be closed once its answer is made, to make room.
    bool doomed = false;
    SteadyTime deadline;
    std::string input;
    // For the worker: the request, whether it is admitted, and what it answers.
    std::string request;
    bool admitted = false;
    std::string answer;
    bool keep = false;
    size_t written = 0;
};

class HttpFront::Loop {
public:
    explicit Loop(HttpFront& front)
        : front_(front),
          limits_(front.limits_),
          epoll_(epoll_create1(EPOLL_CLOEXEC)),
          wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        if (epoll_.Handle() < 0 || wake_.Handle() < 0) {
            throw Error("cannot wait for connections: {}", std::strerror(errno));
        }
        WatchPort(true);
        Control(EPOLL_CTL_ADD, wake_.Handle(), EPOLLIN);
    }

    /// Safe on any thread.
    void Wake() {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wake_.Handle(), &one, sizeof one);
    }

    void Run() {
        BlockBrokenPipeOnThisThread();
        std::array<epoll_event, 256> events{};
        for (;;) {
            const int count = epoll_wait(epoll_.Handle(), events.data(), events.size(), 100);
            const SteadyTime now = std::chrono::steady_clock::now();
            for (const epoll_event& event : std::span(events.data(), std::max(count, 0))) {
                const int handle = event.data.fd;
                if (handle == front_.port_.Handle()) {
                    AcceptAll(now);
                } else if (handle == wake_.Handle()) {
                    TakeAnswers(now);
                } else if (const auto found = connections_.find(handle); found != connections_.end()) {
                    Advance(*found->second, now);
                }
            }
            Expire(now);
            if (Stopping() && std::ranges::none_of(connections_, [](const auto& entry) { return Owed(*entry.second); }))
                break;
        }
        connections_.clear();
    }

private:
    using Phase = Connection::Phase;

    static bool Owed(const Connection& connection) {
        return connection.phase == Phase::Answering || connection.phase == Phase::Writing;
    }

    /// Whether it waits on its client, for a request or for the client to take an answer.
    static bool WaitsOnClient(const Connection& connection) {
        return connection.phase == Phase::Reading || connection.stalled;
    }

    bool Stopping() {
        const std::lock_guard lock(front_.mutex_);
        return front_.stopping_;
    }

    void Control(int operation, int handle, uint32_t events) {
        epoll_event event{.events = events, .data = {.fd = handle}};
        epoll_ctl(epoll_.Handle(), operation, handle, &event);
    }

    /// Nothing is none at all: a hung-up socket would be reported even then.
    void Want(Connection& connection, uint32_t events) {
        if (connection.events == events) return;
        const int operation = connection.events == 0 ? EPOLL_CTL_ADD : events == 0 ? EPOLL_CTL_DEL : EPOLL_CTL_MOD;
        connection.events = events;
        Control(operation, connection.Handle(), events);
    }

    void WatchPort(bool watch) {
        if (watch == portWatched_) return;
        portWatched_ = watch;
        Control(watch ? EPOLL_CTL_ADD : EPOLL_CTL_DEL, front_.port_.Handle(), EPOLLIN);
    }

    void Close(Connection& connection) { connections_.erase(connection.Handle()); }

    void AcceptAll(SteadyTime now) {
        if (Stopping()) return WatchPort(false);
        while (std::optional<Visitor> visitor = front_.port_.Accept()) Admit(std::move(*visitor), now);
        // Out of descriptors, most likely: the port stays readable, and is asked again after a pause.
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            WatchPort(false);
            acceptAgain_ = now + 10ms;
        }
    }

    /// Makes room for one more that waits for its request, at the expense of whoever has waited longest from the same
    /// address, or beyond the limit for all, from the address that has most waiting.
    void Admit(Visitor visitor, SteadyTime now) {
        struct Waiting {
            size_t connections = 0;
            size_t count = 0;
            Connection* longest = nullptr;
            Connection* answered = nullptr;
        };
        std::unordered_map<std::string_view, Waiting> byAddress;
        size_t waiting = 0;
        for (auto& [handle, connection] : connections_) {
            Waiting& there = byAddress[connection->visitor.address];
            ++there.connections;
            if (connection->phase == Phase::Answering && !connection->doomed) there.answered = connection.get();
            if (!WaitsOnClient(*connection)) continue;
            ++waiting;
            ++there.count;
            if (!there.longest || connection->waitingSince < there.longest->waitingSince) {
                there.longest = connection.get();
            }
        }
        const Waiting& fromThere = byAddress[visitor.address];
        const bool trusted = visitor.onLoopback && limits_.trustLoopback;
        if (!trusted && fromThere.connections >= limits_.connectionsPerAddress) return;
        if (fromThere.count >= limits_.waitingPerAddress) {
            Close(*fromThere.longest);
        } else if (waiting >= limits_.waiting || connections_.size() - doomed_ >= limits_.connections) {
            const auto most =
                std::ranges::max_element(byAddress, {}, [](const auto& entry) { return entry.second.count; });
            if (most != byAddress.end() && most->second.longest) {
                Close(*most->second.longest);
            } else if (!Doom(byAddress)) {
                return;
            }
        }

        // Else the system would hold ever more of the answers that a client does not read.
        setsockopt(visitor.socket.Handle(), SOL_SOCKET, SO_SNDBUF, &limits_.answerQueueBytes,
                   sizeof limits_.answerQueueBytes);
        auto connection = std::make_unique<Connection>(std::move(visitor));
        if (front_.tls_) {
            connection->tls.reset(SSL_new(front_.tls_.get()));
            if (!connection->tls || SSL_set_fd(connection->tls.get(), connection->Handle()) != 1) return;
            SSL_set_accept_state(connection->tls.get());
            SSL_set_mode(connection->tls.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
        }
        Connection& added = *connections_.emplace(connection->Handle(), std::move(connection)).first->second;
        AwaitRequest(added, now);
    }

    /// When none waits on its client, all being answered: one of the address with most connections goes once its
    /// answer is made.
    bool Doom(auto& byAddress) {
        Connection* doomed = nullptr;
        size_t most = 0;
        for (const auto& [address, there] : byAddress) {
            if (there.answered && there.connections > most) {
                doomed = there.answered;
                most = there.connections;
            }
        }
        if (!doomed) return false;
        doomed->doomed = true;
        ++doomed_;
        return true;
    }

    void AwaitRequest(Connection& connection, SteadyTime now) {
        connection.phase = Phase::Reading;
        connection.stalled = false;
        connection.waitingSince = now;
        connection.deadline = now + (connection.input.empty() ? limits_.idleTime : limits_.requestTime);
        Want(connection, EPOLLIN);
    }

    void Advance(Connection& connection, SteadyTime now) {
        switch (connection.phase) {
            case Phase::Reading: {
                // A client may hang up its end once it has sent its request.
                const bool open = Read(connection, connection.input);
                TryRequest(connection, now);
                if (!open && connection.phase == Phase::Reading) Close(connection);
                return;
            }
            case Phase::Writing: return Write(connection, now);
            case Phase::Lingering: {
                std::string discarded;
                if (!Read(connection, discarded)) Close(connection);
                return;
            }
            case Phase::Answering: return;
        }
    }

    /// Takes what has come. False once the connection has ended or failed.
    bool Read(Connection& connection, std::string& into) {
        if (connection.tls) Want(connection, EPOLLIN);
        std::array<char, 16 * 1024> buffer;
        while (into.size() < kMaxInputBytes) {
            ssize_t count = 0;
            if (connection.tls) {
                count = SSL_read(connection.tls.get(), buffer.data(), static_cast<int>(buffer.size()));
                if (count <= 0) return AwaitTls(connection, static_cast<int>(count));
            } else {
                count = recv(connection.Handle(), buffer.data(), buffer.size(), 0);
                if (count == 0) return false;
                if (count < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
            }
            if (&into == &connection.input && into.empty()) connection.deadline = Now() + limits_.requestTime;
            into.append(buffer.data(), count);
        }
        return true;
    }

    /// After a TLS call that did not succeed: whether it only has to wait, and what for.
    bool AwaitTls(Connection& connection, int result) {
        const int error = SSL_get_error(connection.tls.get(), result);
        ERR_clear_error();
        if (error == SSL_ERROR_WANT_READ) {
            Want(connection, EPOLLIN);
        } else if (error == SSL_ERROR_WANT_WRITE) {
            Want(connection, EPOLLIN | EPOLLOUT);
        } else {
            return false;
        }
        return true;
    }

    static SteadyTime Now() { return std::chrono::steady_clock::now(); }

    void TryRequest(Connection& connection, SteadyTime now) {
        if (connection.phase != Phase::Reading || connection.input.empty()) return;
        if (Stopping()) return Close(connection);
        if (const std::optional<size_t> end = RequestEnd(connection.input)) Hand(connection, *end, now);
    }

    /// Gives the request to a worker. One that is cut short is answered as it stands, with the reason.
    void Hand(Connection& connection, size_t end, SteadyTime now) {
        connection.request = connection.input.substr(0, end);
        connection.input.erase(0, end);
        connection.admitted = SpendRequest(connection.visitor, now);
        connection.phase = Phase::Answering;
        Want(connection, 0);
        {
            const std::lock_guard lock(front_.mutex_);
            front_.requests_.push_back(&connection);
        }
        front_.workArrived_.notify_one();
    }

    void TakeAnswers(SteadyTime now) {
        uint64_t count = 0;
        [[maybe_unused]] const ssize_t read = ::read(wake_.Handle(), &count, sizeof count);
        std::vector<Connection*> answered;
        {
            const std::lock_guard lock(front_.mutex_);
            answered.swap(front_.answered_);
        }
        for (Connection* connection : answered) {
            if (connection->doomed) {
                --doomed_;
                Close(*connection);
                continue;
            }
            connection->phase = Phase::Writing;
            connection->written = 0;
            connection->deadline = now + limits_.requestTime;
            Want(*connection, EPOLLOUT);
            Write(*connection, now);
        }
    }

    void Write(Connection& connection, SteadyTime now) {
        while (connection.written < connection.answer.size()) {
            const std::string_view rest = std::string_view(connection.answer).substr(connection.written);
            ssize_t count = 0;
            if (connection.tls) {
                count = SSL_write(connection.tls.get(), rest.data(), static_cast<int>(rest.size()));
                if (count <= 0) {
                    if (!AwaitTls(connection, static_cast<int>(count))) return Close(connection);
                    return Stall(connection, now);
                }
            } else {
                count = send(connection.Handle(), rest.data(), rest.size(), MSG_NOSIGNAL);
                if (count < 0) {
                    if (errno != EAGAIN && errno != EWOULDBLOCK) return Close(connection);
                    return Stall(connection, now);
                }
            }
            connection.written += count;
        }
        connection.answer.clear();
        connection.stalled = false;
        if (connection.keep && !Stopping()) {
            AwaitRequest(connection, now);
            return TryRequest(connection, now);
        }
        // Closing with input unread would reset the connection, and the client might never see why it was refused.
        if (connection.tls) SSL_shutdown(connection.tls.get());
        shutdown(connection.Handle(), SHUT_WR);
        connection.phase = Phase::Lingering;
        connection.deadline = now + kLinger;
        Want(connection, EPOLLIN);
    }

    /// The client takes no more of the answer for now. From its address, only so many wait so.
    void Stall(Connection& connection, SteadyTime now) {
        if (connection.stalled) return;
        connection.stalled = true;
        connection.waitingSince = now;
        size_t stalled = 0;
        Connection* longest = nullptr;
        for (auto& [handle, other] : connections_) {
            if (!other->stalled || other->visitor.address != connection.visitor.address) continue;
            ++stalled;
            if (!longest || other->waitingSince < longest->waitingSince) longest = other.get();
        }
        if (stalled > limits_.stalledPerAddress) Close(*longest);
    }

    void Expire(SteadyTime now) {
        if (acceptAgain_ && now >= *acceptAgain_ && !Stopping()) {
            WatchPort(true);
            acceptAgain_.reset();
        }
        const bool stopping = Stopping();
        std::vector<Connection*> due;
        for (auto& [handle, connection] : connections_) {
            const bool idleWhileStopping = stopping && connection->phase == Phase::Reading;
            if (!Owed(*connection) || connection->phase == Phase::Writing) {
                if (idleWhileStopping || now >= connection->deadline) due.push_back(connection.get());
            }
        }
        for (Connection* connection : due) {
            // A request cut short is answered as it stands, which says why it is refused.
            if (connection->phase == Phase::Reading && !connection->input.empty() && !stopping) {
                Hand(*connection, connection->input.size(), now);
            } else {
                Close(*connection);
            }
        }
    }

    bool SpendRequest(const Visitor& visitor, SteadyTime now) {
        if (visitor.onLoopback && limits_.trustLoopback) return true;
        const Duration elapsed = std::chrono::duration_cast<Duration>(now - started_);
        // Starting over now and then forgets the addresses that have gone, and the debts of those that flooded.
        if (elapsed - allowancesSince_ > 1min) {
            allowances_.clear();
            allowancesSince_ = elapsed;
        }
        return allowances_.try_emplace(visitor.address, limits_.requestsPerAddress, elapsed)
            .first->second.Spend(1, elapsed);
    }

    HttpFront& front_;
    const HttpLimits& limits_;
    Socket epoll_;
    Socket wake_;
    std::unordered_map<int, std::unique_ptr<Connection>> connections_;
    size_t doomed_ = 0;
    bool portWatched_ = false;
    std::optional<SteadyTime> acceptAgain_;
    const SteadyTime started_ = Now();
    std::map<std::string, Allowance> allowances_;
    Duration allowancesSince_{};
};

HttpFront::HttpFront(const HttpOptions& options) : limits_(options.limits), port_(options.host, options.port) {
    if (!options.certificateFile.empty() || !options.keyFile.empty()) {
        tls_ = LoadTlsContext(options.certificateFile, options.keyFile);
    } else if (!port_.OnLoopback() && !options.allowPlainHttp) {
        throw Error(
            "{} can be reached from other machines, and passwords would travel unencrypted: give --tls-certificate and "
            "--tls-key, or --allow-plain-http on a network that you trust",
            options.host);
    }
}

HttpFront::~HttpFront() {
    Stop();
}

void HttpFront::Start(Backend& backend) {
    port_.Listen();
    loop_ = std::make_unique<Loop>(*this);
    for (size_t i = 0; i < limits_.workers; ++i) workers_.emplace_back([this, &backend] { Work(backend); });
    looper_ = std::thread([this] { loop_->Run(); });
}

void HttpFront::Stop() {
    if (!looper_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    port_.Shut();
    loop_->Wake();
    looper_.join();
    {
        const std::lock_guard lock(mutex_);
        loopEnded_ = true;
    }
    workArrived_.notify_all();
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
}

void HttpFront::Work(Backend& backend) {
    HttpApi api(backend);
    for (;;) {
        Connection* connection = nullptr;
        {
            std::unique_lock lock(mutex_);
            workArrived_.wait(lock, [&] { return loopEnded_ || !requests_.empty(); });
            if (requests_.empty()) return;
            connection = requests_.front();
            requests_.pop_front();
        }
        connection->answer.clear();
        try {
            BufferedStream stream(connection->request, connection->answer, connection->visitor.address);
            connection->keep = api.Answer(stream, connection->admitted);
        } catch (const std::exception& error) {
            LogWarning("[Server] The connection from {} failed: {}", connection->visitor.address, error.what());
            connection->keep = false;
        }
        {
            const std::lock_guard lock(mutex_);
            answered_.push_back(connection);
        }
        loop_->Wake();
    }
}

}  // namespace fizzwick::server
