/*
 * Serves a request that is already in memory: read hands out its bytes and write gathers the
 * answer, so neither waits for a socket. RequestEnd finds how much of the input belongs to the
 * first request, or returns nothing while more has to arrive.
 */
#include "server/http/buffered_stream.h"

#include <algorithm>

#include "base/error.h"
#include "base/text.h"
#include "services/protocol/backend/call.h"

namespace fizzwick::server {
namespace {

void ExpectTls(bool succeeded, std::string_view what, const std::filesystem::path& file) {
    if (succeeded) return;
    std::array<char, 256> reason{};
    ERR_error_string_n(ERR_get_error(), reason.data(), reason.size());
    ERR_clear_error();
    throw Error("cannot use the TLS {} {}: {}", what, file.string(), reason.data());
}

}  // namespace

TlsContext LoadTlsContext(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile) {
    const TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    ExpectTls(context && SSL_CTX_use_certificate_chain_file(context.get(), certificateFile.c_str()) == 1, "certificate",
              certificateFile);
    // The certificate must be loaded by now, as the key is checked against it.
    ExpectTls(SSL_CTX_use_PrivateKey_file(context.get(), keyFile.c_str(), SSL_FILETYPE_PEM) == 1 &&
                  SSL_CTX_check_private_key(context.get()) == 1,
              "key", keyFile);
    SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
    return context;
}

ssize_t BufferedStream::read(char* data, size_t size) {
    // There is nothing to wait for, so a request that ends too early shows up as a failed read.
    if (unread_.empty()) return -1;
    const size_t count = unread_.copy(data, size);
    unread_.remove_prefix(count);
    return static_cast<ssize_t>(count);
}

ssize_t BufferedStream::write(const char* data, size_t size) {
    answer_.append(data, size);
    return static_cast<ssize_t>(size);
}

std::optional<size_t> RequestEnd(std::string_view input) {
    constexpr std::string_view kHeaderEnd = "\r\n\r\n";
    const size_t headerEnd = input.find(kHeaderEnd);
    if (headerEnd == std::string_view::npos) {
        // A header that passes the limit without ending counts as a whole request, so that nobody
        // waits for more of it.
        return input.size() > kMaxHeaderBytes ? std::optional(input.size()) : std::nullopt;
    }
    const size_t bodyStart = headerEnd + kHeaderEnd.size();
    std::optional<uint64_t> length;
    int lengths = 0;
    const std::string_view header = input.substr(0, headerEnd);
    const size_t firstLineEnd = header.find('\n');
    // Starts at the end of the request line, so the first piece is empty and is skipped for want
    // of a colon. Without further lines, the minimum keeps substr within range.
    for (std::string_view line : Split(header.substr(std::min(firstLineEnd, header.size())), '\n')) {
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos || !EqualsIgnoringCase(Trim(line.substr(0, colon)), "Content-Length")) {
            continue;
        }
        // Counted so that two lengths are noticed, even when they agree.
        ++lengths;
        length = ParseNumber<uint64_t>(Trim(line.substr(colon + 1)));
    }
    // Anything else is refused, and the connection closes after the answer.
    if (lengths != 1 || !length || *length > services::kMaxRequestBytes) return bodyStart;
    // With the body starting at 100 and a length of 50, an input of 130 bytes has to wait, while
    // 150 or more give 150. The subtraction cannot wrap, as the header's end was found within the
    // input.
    if (input.size() - bodyStart < *length) return std::nullopt;
    return bodyStart + *length;
}

}  // namespace fizzwick::server
