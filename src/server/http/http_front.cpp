#include "server/http/http_front.h"

#include <algorithm>

#include "base/broken_pipe.h"
#include "base/log.h"
#include "server/http/http_api.h"

namespace fizzwick::server {

using namespace std::chrono_literals;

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

void HttpFront::Start(Backend& backend) {
    port_.Listen();
    acceptor_ = std::thread([this, &backend] { AcceptAll(backend); });
}

void HttpFront::Stop() {
    if (!acceptor_.joinable()) return;
    stopping_ = true;
    port_.Shut();
    acceptor_.join();
    for (Connection& connection : connections_) shutdown(connection.visitor.socket.Handle(), SHUT_RD);
    for (Connection& connection : connections_) connection.thread.join();
    connections_.clear();
}

void HttpFront::AcceptAll(Backend& backend) {
    BlockBrokenPipeOnThisThread();  // The connections' threads inherit it.
    while (!stopping_) {
        if (std::optional<Visitor> visitor = port_.Accept()) {
            Admit(std::move(*visitor), backend);
        } else if (!stopping_) {
            std::this_thread::sleep_for(10ms);  // Out of descriptors, most likely.
        }
    }
}

void HttpFront::Admit(Visitor visitor, Backend& backend) {
    const std::lock_guard lock(mutex_);
    std::erase_if(connections_, [](Connection& connection) {
        if (connection.finished) connection.thread.join();
        return connection.finished;
    });
    if (!HasRoomFor(visitor)) return;
    Connection& connection = connections_.emplace_back(Connection{std::move(visitor)});
    try {
        connection.thread = std::thread([this, &connection, &backend] {
            Serve(connection.visitor, backend);
            const std::lock_guard finishing(mutex_);
            connection.finished = true;
        });
    } catch (const std::system_error& error) {
        LogWarning("[Server] No thread for a connection: {}", error.what());
        connections_.pop_back();
    }
}

void HttpFront::Serve(const Visitor& visitor, Backend& backend) {
    try {
        BoundedStream stream(visitor, tls_.get());
        HttpApi api(backend, stream, limits_.requestTime);
        do {
            stream.Allow(limits_.idleTime, 0);
        } while (!stopping_ && stream.AwaitInput() && api.AnswerNext(SpendRequest(visitor)));
        stream.Allow(500ms, 0);
        stream.Linger();
    } catch (const std::exception& error) {
        LogWarning("[Server] The connection from {} failed: {}", visitor.address, error.what());
    }
    shutdown(visitor.socket.Handle(), SHUT_RDWR);
}

bool HttpFront::HasRoomFor(const Visitor& visitor) const {
    const size_t fromThere = std::ranges::count_if(
        connections_, [&](const Connection& other) { return other.visitor.address == visitor.address; });
    return connections_.size() < limits_.connections &&
           (IsTrusted(visitor) || fromThere < limits_.connectionsPerAddress);
}

bool HttpFront::SpendRequest(const Visitor& visitor) {
    if (IsTrusted(visitor)) return true;
    const std::lock_guard lock(mutex_);
    const Duration now = clock_.Elapsed();
    // Starting over now and then forgets the addresses that have gone, and the debts of those that flooded.
    if (now - allowancesSince_ > 1min) {
        allowances_.clear();
        allowancesSince_ = now;
    }
    return allowances_.try_emplace(visitor.address, limits_.requestsPerAddress, now).first->second.Spend(1, now);
}

}  // namespace fizzwick::server
