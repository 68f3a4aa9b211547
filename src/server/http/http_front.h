#pragma once

#include <chrono>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "server/gateway/allowance.h"
#include "server/http/socket.h"

struct ssl_ctx_st;

namespace fizzwick::server {

class Backend;

struct HttpLimits {
    size_t connections = 1024;
    size_t connectionsPerAddress = 64;
    Allowance::Rate requestsPerAddress{.perSecond = 100, .most = 1000};
    /// Whether those two spare loopback, where everybody has the same address.
    bool trustLoopback = true;
    /// For a whole request to arrive, and again for its answer to be taken.
    std::chrono::milliseconds requestTime{10'000};
    std::chrono::milliseconds idleTime{5000};
};

struct HttpOptions {
    std::string host = "127.0.0.1";
    uint16_t port = 0;
    /// Both PEM. Without them the front speaks plain HTTP, and only on loopback unless `allowPlainHttp`.
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
    bool allowPlainHttp = false;
    HttpLimits limits;
};

/// The backend's port. Each connection has a thread of its own, so one that stalls holds up no other.
class HttpFront {
public:
    /// Takes the port, and serves nothing yet. Throws an Error that says why it cannot.
    explicit HttpFront(const HttpOptions& options);
    ~HttpFront() { Stop(); }

    uint16_t Port() const { return port_.Number(); }
    bool Secure() const { return tls_ != nullptr; }

    /// The backend must last until Stop.
    void Start(Backend& backend);

    /// Lets the calls that are being handled finish and be answered.
    void Stop();

private:
    struct Connection {
        Visitor visitor;
        std::thread thread;
        bool finished = false;
    };

    void AcceptAll(Backend& backend);
    void Admit(Visitor visitor, Backend& backend);
    void Serve(const Visitor& visitor, Backend& backend);
    bool HasRoomFor(const Visitor& visitor) const;
    bool SpendRequest(const Visitor& visitor);
    bool IsTrusted(const Visitor& visitor) const { return visitor.onLoopback && limits_.trustLoopback; }

    const HttpLimits limits_;
    const SystemClock clock_;
    std::shared_ptr<ssl_ctx_st> tls_;
    TcpPort port_;
    std::atomic<bool> stopping_ = false;
    std::thread acceptor_;

    std::mutex mutex_;
    std::list<Connection> connections_;
    std::map<std::string, Allowance> allowances_;
    Duration allowancesSince_{};
};

}  // namespace fizzwick::server
