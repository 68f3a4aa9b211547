#pragma once

// For the HTTP front's own sources only, as it brings in the HTTP library.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <httplib.h>

namespace fizzwick::server {

using TlsContext = std::shared_ptr<SSL_CTX>;

/// A request whose header runs longer is refused.
constexpr size_t kMaxHeaderBytes = 16 * 1024;

/// Throws Error when a file cannot be read, or the two do not belong together.
TlsContext LoadTlsContext(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile);

/// One request that has come in whole, and the answer that goes out once it is complete. The library reads and writes
/// here and never waits, so a slow client holds up no thread.
class BufferedStream final : public httplib::Stream {
public:
    BufferedStream(std::string_view request, std::string& answer, std::string address)
        : unread_(request), answer_(answer), address_(std::move(address)) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int&) const override { ip = address_; }
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return -1; }

private:
    std::string_view unread_;
    std::string& answer_;
    std::string address_;
};

/// Where the first request in `input` ends, once it has all come. Its length is beyond doubt, or its header alone is
/// the request and the answer refuses it, as it refuses a header that runs too long.
std::optional<size_t> RequestEnd(std::string_view input);

}  // namespace fizzwick::server
