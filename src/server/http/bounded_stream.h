#pragma once

// For the HTTP front's own sources only, as it brings in the HTTP library.

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>

#include <httplib.h>

#include "server/http/socket.h"

namespace fizzwick::server {

using TlsContext = std::shared_ptr<SSL_CTX>;

/// Throws Error when a file cannot be read, or the two do not belong together.
TlsContext LoadTlsContext(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile);

/// One connection, plain or TLS, that fails once its time or its bytes are used up. The library's own streams limit
/// only the pause between two bytes, so a client that trickles, or sends headers without end, would be served for ever.
class BoundedStream final : public httplib::Stream {
public:
    /// Plain when `tls` is null. The handshake happens within the first read.
    BoundedStream(const Visitor& visitor, SSL_CTX* tls);

    /// What it may take from now on: the time for reading and writing, and the bytes read.
    void Allow(std::chrono::milliseconds time, size_t bytes);

    /// Waits for a first byte.
    bool AwaitInput();

    /// Ends the output, and discards input for as long as is allowed. Closing with input unread would reset the
    /// connection, and the client would never see why it was refused.
    void Linger();

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int&) const override { ip = visitor_.address; }
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return visitor_.socket.Handle(); }

private:
    template <class Attempt>
    ssize_t Retry(Attempt attempt, short plainWaitsFor);
    bool Await(short events) const;

    const Visitor& visitor_;
    std::unique_ptr<SSL, decltype(&SSL_free)> tls_{nullptr, SSL_free};
    std::chrono::steady_clock::time_point deadline_;
    size_t bytesLeft_ = 0;
    std::array<char, 4096> buffer_;
    std::string_view unread_;
};

}  // namespace fizzwick::server
