/*
 * Carries one HTTP connection, plain or TLS, within a deadline and a byte budget. Allow must come
 * first, as both start out used up. AwaitInput fills the buffer only when it is empty, and read
 * hands the buffer out and charges the budget. Reads and writes try first and wait only when the
 * socket is not ready, so they count on a socket that does not block.
 */
#include "server/http/bounded_stream.h"

#include <poll.h>

#include "base/error.h"

namespace fizzwick::server {
namespace {

void ExpectTls(bool succeeded, std::string_view what, const std::filesystem::path& file) {
    if (succeeded) return;
    std::array<char, 256> reason{};
    // Reports the earliest error in OpenSSL's queue and clears the rest, so that they are not
    // blamed on a later call.
    ERR_error_string_n(ERR_get_error(), reason.data(), reason.size());
    ERR_clear_error();
    throw Error("cannot use the TLS {} {}: {}", what, file.string(), reason.data());
}

}  // namespace

TlsContext LoadTlsContext(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile) {
    const TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    ExpectTls(context && SSL_CTX_use_certificate_chain_file(context.get(), certificateFile.c_str()) == 1, "certificate",
              certificateFile);
    // The check compares the key with the certificate loaded above, so the certificate has to come
    // first.
    ExpectTls(SSL_CTX_use_PrivateKey_file(context.get(), keyFile.c_str(), SSL_FILETYPE_PEM) == 1 &&
                  SSL_CTX_check_private_key(context.get()) == 1,
              "key", keyFile);
    SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
    return context;
}

BoundedStream::BoundedStream(const Visitor& visitor, SSL_CTX* tls) : visitor_(visitor) {
    if (!tls) return;
    tls_.reset(SSL_new(tls));
    if (!tls_ || SSL_set_fd(tls_.get(), socket()) != 1) throw Error("cannot set up TLS for a connection");
    SSL_set_accept_state(tls_.get());
}

void BoundedStream::Allow(std::chrono::milliseconds time, size_t bytes) {
    // Replaces what was left of the old limits. Bytes still in the buffer are charged to the new
    // budget once they are read.
    deadline_ = std::chrono::steady_clock::now() + time;
    bytesLeft_ = bytes;
}

bool BoundedStream::Await(short events) const {
    // Rounded up, so that 0.4 ms left waits for 1 ms and does not make poll return at once. With
    // nothing left poll is not called, as a negative timeout would wait for ever.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
    pollfd waited{.fd = socket(), .events = events};
    return left.count() > 0 && poll(&waited, 1, static_cast<int>(left.count())) > 0;
}

template <class Attempt>
ssize_t BoundedStream::Retry(Attempt attempt, short plainWaitsFor) {
    for (;;) {
        const ssize_t count = attempt();
        if (count > 0) return count;
        if (tls_) {
            const int error = SSL_get_error(tls_.get(), static_cast<int>(count));
            ERR_clear_error();
            if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return -1;
            // TLS may need to write in order to read, and the reverse, so the wait follows what
            // OpenSSL asks for and not the caller's direction.
            if (!Await(error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT)) return -1;
        } else if (count == 0 || errno != EAGAIN || !Await(plainWaitsFor)) {
            return -1;
        }
    }
}

bool BoundedStream::AwaitInput() {
    if (!unread_.empty()) return true;
    const auto receive = [this]() -> ssize_t {
        if (tls_) return SSL_read(tls_.get(), buffer_.data(), static_cast<int>(buffer_.size()));
        return recv(socket(), buffer_.data(), buffer_.size(), 0);
    };
    const ssize_t count = Retry(receive, POLLIN);
    if (count > 0) unread_ = {buffer_.data(), static_cast<size_t>(count)};
    return count > 0;
}

ssize_t BoundedStream::read(char* data, size_t size) {
    if (bytesLeft_ == 0 || !AwaitInput()) return -1;
    // Gives no more than the budget: with 4096 bytes buffered and 100 left to spend, the caller
    // gets 100, and the next read fails.
    const size_t count = unread_.copy(data, std::min(size, bytesLeft_));
    unread_.remove_prefix(count);
    bytesLeft_ -= count;
    return static_cast<ssize_t>(count);
}

ssize_t BoundedStream::write(const char* data, size_t size) {
    const auto transmit = [&](std::string_view bytes) -> ssize_t {
        if (tls_) return SSL_write(tls_.get(), bytes.data(), static_cast<int>(bytes.size()));
        // Without the flag, writing to a connection that the client has closed would raise
        // SIGPIPE.
        return send(socket(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    };
    for (std::string_view rest(data, size); !rest.empty();) {
        // `rest` moves on only after a success, so each new try offers the same bytes, as
        // SSL_write requires.
        const ssize_t count = Retry([&] { return transmit(rest); }, POLLOUT);
        if (count < 0) return -1;
        rest.remove_prefix(count);
    }
    return static_cast<ssize_t>(size);
}

void BoundedStream::Linger() {
    // Works on the bare socket even under TLS, since what arrives is thrown away unread. The
    // deadline bounds it, not the byte budget.
    shutdown(socket(), SHUT_WR);
    while (Await(POLLIN) && recv(socket(), buffer_.data(), buffer_.size(), 0) > 0) continue;
}

}  // namespace fizzwick::server
