#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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
    /// Connections that wait for a whole request, idle ones too, in all and from one address, loopback too. Beyond
    /// these a new one takes the place of the one that has waited longest, so that a crowd of connections that send
    /// nothing, or send it slowly, keeps out nobody who sends a request.
    size_t waiting = 512;
    size_t waitingPerAddress = 64;
    /// A connection whose answer its client does not take waits too, from when it stopped taking it, and takes no
    /// further request until it has. From one address, loopback too, only so many wait so: beyond them, the one that
    /// has waited longest is closed.
    size_t stalledPerAddress = 16;
    /// What the system holds of the answers that a connection's client has not taken yet.
    int answerQueueBytes = 64 * 1024;
    /// The threads that answer whole requests. Reading and writing is done by one more.
    size_t workers = 64;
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

/// The backend's port. One thread reads requests and writes answers for every connection, and never waits for one;
/// a request that has come whole goes to one of a few workers. A connection that stalls holds up nobody.
class HttpFront {
public:
    /// Takes the port, and serves nothing yet. Throws an Error that says why it cannot.
    explicit HttpFront(const HttpOptions& options);
    ~HttpFront();

    uint16_t Port() const { return port_.Number(); }
    bool Secure() const { return tls_ != nullptr; }

    /// The backend must last until Stop.
    void Start(Backend& backend);

    /// Lets the calls that are being handled finish and be answered.
    void Stop();

private:
    struct Connection;
    class Loop;

    void Work(Backend& backend);

    const HttpLimits limits_;
    std::shared_ptr<ssl_ctx_st> tls_;
    TcpPort port_;
    std::unique_ptr<Loop> loop_;
    std::thread looper_;
    std::vector<std::thread> workers_;

    /// Between the loop and the workers.
    std::mutex mutex_;
    std::condition_variable workArrived_;
    std::deque<Connection*> requests_;
    std::vector<Connection*> answered_;
    bool stopping_ = false;
    bool loopEnded_ = false;
};

}  // namespace fizzwick::server
