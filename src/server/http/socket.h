#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace fizzwick::server {

/// Owns a file descriptor.
class Socket {
public:
    explicit Socket(int handle) : handle_(handle) {}
    Socket(Socket&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}
    ~Socket();

    int Handle() const { return handle_; }

private:
    int handle_;
};

struct Visitor {
    /// It never blocks.
    Socket socket;
    std::string address;
    bool onLoopback = false;
};

/// A TCP port on IPv4, as the realtime transport has. It is held from the start, but refuses connections until Listen.
class TcpPort {
public:
    /// Port 0 takes a free one. Throws Error if the address is unknown or the port is busy.
    TcpPort(const std::string& host, uint16_t port);

    uint16_t Number() const { return number_; }
    bool OnLoopback() const { return onLoopback_; }
    /// Readable while a connection waits to be accepted.
    int Handle() const { return socket_.Handle(); }

    void Listen();

    /// Never waits. None when no connection is waiting, or when taking it failed, as errno tells.
    std::optional<Visitor> Accept();

    /// Safe on any thread.
    void Shut();

private:
    Socket socket_;
    uint16_t number_ = 0;
    bool onLoopback_ = false;
};

}  // namespace fizzwick::server
